#include "backend/backoffice/zindle.h"

#include <charconv>
#include "backend/requests/request_handler.h"

#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/system/settings.h"

namespace backend {
namespace {

struct ZindleState {
    std::vector<ZindlePtr> zindles;
    bool isInitialized = false;
    bool isInitializing = false;
    std::optional<Promise<>> initPromise;
};

ZindleState& State() { return Engine::Slot<ZindleState>(); }

template <class E>
E Numbered(const JSON& member, E fallback) {
    if (!member.ToBool()) return fallback;
    const std::string text = member.ToText();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? static_cast<E>(value) : fallback;
}

std::string StatusName(Zindle::STATUS status) {
    switch (status) {
        case Zindle::STATUS::DRAFT: return "DRAFT";
        case Zindle::STATUS::PENDING: return "PENDING";
        case Zindle::STATUS::READY: return "READY";
        case Zindle::STATUS::KILLED: return "KILLED";
    }
    return std::to_string(static_cast<int>(status));
}

Promise<APIResponsePtr> Post(const std::string& path, JSONObjectPtr parameters) {
    const std::string base = ZindleController::BASE_URL();
    if (base.empty()) {
        return Promise<APIResponsePtr>::Rejected(
            Error("The publisher identities are off: the settings give no backend.identityServiceUrl."));
    }
    return RequestHandler::PostAsAdmin(JoinUrl(base, path), {.parameters = std::move(parameters)});
}

Promise<std::vector<ZindlePtr>> PostList() {
    return Post("/tarvex/org-admin/zindles/get/all", nullptr).Then([](const APIResponsePtr& response) {
        GetAllZindlesData data;
        data.Init(response->Data);
        State().zindles = data.Zindles;
        return data.Zindles;
    });
}

std::string AppRoute(const std::string& appSlug, std::string_view action) {
    return "/tarvex." + appSlug + "/app-admin/app_version/" + std::string(action) + "/zindle";
}

ZindlePtr ZindleOf(const APIResponsePtr& response) {
    return std::make_shared<Zindle>(response->Data ? response->Data["zindle"]->AsObject() : nullptr);
}

}  // namespace

void Zindle::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr source = json ? json : JSONObject::Create();
    const auto text = [&](std::string_view key) { return source[key].ToText(); };
    Id = text("zindle_id");
    OrgSlug = text("org_slug");
    Slug = text("slug");
    Name = text("name");
    IdCardUrl = text("id_card_url");
    Status = Numbered(source["status"], STATUS::DRAFT);
    Platform = Numbered(source["platform"], PLATFORM::NONE);
    Address = text("address");
    Mail = text("mail");
    Password = text("password");
    WebsiteUrl = text("website_url");
    ContactUrl = text("contact_url");
    PrivacyUrl = text("privacy_url");
    GitBranch = text("git_branch");
    PhoneNumber = text("phone_number");
    SplashScreenUrl = text("splash_screen_url");
    AppleDeveloperId = text("apple_developer_id");
    AppStoreConnectId = text("app_store_connect_id");
    ProjectType = text("project_type") == "ludex" ? PROJECT_TYPE::LUDEX : PROJECT_TYPE::CONSTRUCT;
    ForceDisplay = source["force_display"].ToBool();
}

JSONObjectPtr Zindle::ToJSON() const {
    std::string platform = PlatformName(Platform);
    for (char& c : platform) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return JSONObject::Create({
        {"zindle_id", Id},
        {"org_slug", OrgSlug},
        {"slug", Slug},
        {"name", Name},
        {"id_card_url", IdCardUrl},
        {"status", StatusName(Status)},
        {"platform", platform},
        {"address", Address},
        {"mail", Mail},
        {"password", Password},
        {"website_url", WebsiteUrl},
        {"contact_url", ContactUrl},
        {"privacy_url", PrivacyUrl},
        {"git_Branch", GitBranch},
        {"phone_number", PhoneNumber},
        {"splash_screen_url", SplashScreenUrl},
        {"apple_developer_id", AppleDeveloperId},
        {"app_store_connect_id", AppStoreConnectId},
        {"project_type", ProjectType == PROJECT_TYPE::LUDEX ? "ludex" : "construct"},
        {"force_display", ForceDisplay},
    });
}

std::string Zindle::PlatformName(PLATFORM platform) {
    switch (platform) {
        case PLATFORM::NONE: return "none";
        case PLATFORM::IOS: return "ios";
        case PLATFORM::ANDROID: return "android";
        case PLATFORM::BOTH: return "both";
    }
    return std::to_string(static_cast<int>(platform));
}

void GetAllZindlesData::Init(const JSONObjectPtr& json) {
    Token = json ? json["token"].ToOptionalText() : std::nullopt;
    Zindles.clear();
    const JSONArrayPtr zindles = json ? json["zindles"].ToArray() : nullptr;
    if (!zindles) return;
    for (const JSON& child : zindles->Children()) Zindles.push_back(std::make_shared<Zindle>(child.ToObject()));
}

JSONObjectPtr GetAllZindlesData::ToJSON() const {
    const JSONObjectPtr json = JSONObject::Create();
    if (Token) json->Set("token", *Token);
    const JSONArrayPtr zindles = JSONArray::Create();
    for (const ZindlePtr& zindle : Zindles) zindles->Add(zindle->ToJSON());
    json->Set("zindles", zindles);
    return json;
}

std::string ZindleController::BASE_URL() {
    std::string url = Settings::Current().backend.identityServiceUrl;
    while (url.ends_with('/')) url.pop_back();
    return url;
}

Promise<std::vector<ZindlePtr>> ZindleController::GetAll(bool force) {
    ZindleState& state = State();
    if (state.isInitialized || state.isInitializing) {
        if (state.isInitialized && !force) return Promise<std::vector<ZindlePtr>>::Resolved(state.zindles);
        return PostList();
    }
    return Init().Then([force] { return GetAll(force); });
}

Promise<> ZindleController::Init() {
    ZindleState& state = State();
    if (state.isInitialized) return Promise<>::Resolved();
    state.isInitializing = true;
    if (state.initPromise) return *state.initPromise;
    const Promise<> initialized;
    state.initPromise = initialized;
    GetAll(false).WhenSettled([initialized](const Future<std::vector<ZindlePtr>>& fetched) {
        if (const std::exception_ptr failure = fetched.Failure()) {
            initialized.Reject(failure);
            return;
        }
        ZindleState& now = State();
        now.isInitializing = false;
        now.isInitialized = true;
        now.zindles = fetched.Result();
        initialized.Resolve();
    });
    return initialized;
}

Promise<ZindlePtr> ZindleController::GetAppZindle(const std::string& appSlug, PLATFORM platform) {
    return Post(AppRoute(appSlug, "get"),
                JSONObject::Create({{"platform", Zindle::PlatformName(platform)}, {"entityId", appSlug}}))
        .Then(ZindleOf);
}

Promise<APIResponsePtr> ZindleController::Set(const std::string& zindleId, const std::string& appSlug,
                                              PLATFORM platform) {
    return Post(AppRoute(appSlug, "set"),
                JSONObject::Create({{"zindle_id", zindleId}, {"platform", Zindle::PlatformName(platform)}}));
}

Promise<ZindlePtr> ZindleController::Choose(const std::string& appSlug, PLATFORM platform) {
    return Post(AppRoute(appSlug, "choose"), JSONObject::Create({{"platform", Zindle::PlatformName(platform)}}))
        .Then(ZindleOf);
}

const std::vector<ZindlePtr>& ZindleController::Zindles() { return State().zindles; }

bool ZindleController::IsInitialized() { return State().isInitialized; }

}  // namespace backend
