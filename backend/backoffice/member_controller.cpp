/*
 * Keeps the member sessions, logs a member in, and loads the profile as a tree of organizations
 * and their applications. Login opens a session from the reply; GetProfile fetches the tree, and
 * GetProfileAndAddInCache also passes its unarchived applications to ApplicationController. The
 * sessions sit in an engine slot, shared by all callers.
 */
#include "backend/backoffice/member_controller.h"

#include "backend/loader/data_loader.h"
#include "backend/requests/request_handler.h"
#include "core/services/application_controller.h"
#include "core/services/workspace_settings.h"

namespace backend {
namespace {

// Both environments have a session from the start. Session looks one up with `at`, which adds
// none, so a further environment needs an entry here.
struct SessionsState {
    MemberController::Sessions sessions{{ENVIRONMENT::PRODUCTION, MemberSession(ENVIRONMENT::PRODUCTION)},
                                        {ENVIRONMENT::LOCAL, MemberSession(ENVIRONMENT::LOCAL)}};
};

// A missing key is added as an empty array, which changes the object passed in. That object must
// not be null: both callers first put an empty one in place of null.
JSONArrayPtr ArrayMember(const JSONObjectPtr& json, std::string_view key) {
    if (!json->Has(key)) json->Set(key, JSONArray::Create());
    return json[key]->AsArray();
}

}  // namespace

void Organization::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr source = json ? json : JSONObject::Create();
    const JSONArrayPtr applications = ArrayMember(source, "Applications");
    Name = source["name"].ToText();
    Slug = source["slug"].ToText();
    IconURL = source["icon_url"].ToText();
    // Cleared before the early return, so a second Init neither keeps nor doubles the earlier
    // applications.
    Applications.clear();
    if (!applications) return;
    for (const JSON& item : applications->Children()) {
        Applications.push_back(std::make_shared<Application>(item ? item->AsObject() : JSONObject::Create()));
    }
}

JSONObjectPtr Organization::ToJSON() const {
    // The keys must match those that Init reads, or a field is lost on the way out and back.
    const JSONObjectPtr json = JSONObject::Create({{"name", Name}, {"slug", Slug}, {"icon_url", IconURL}});
    const JSONArrayPtr applications = JSONArray::Create();
    for (const auto& application : Applications) applications->Add(application->ToJSON());
    json->Set("Applications", applications);
    return json;
}

void MemberProfile::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr source = json ? json : JSONObject::Create();
    Organizations = JSONExtensions::ConvertIntoList<Organization>(ArrayMember(source, "Organizations"))
                        .value_or(RecordList<Organization>{});
}

JSONObjectPtr MemberProfile::ToJSON() const {
    return JSONObject::Create({{"Organizations", JSONExtensions::ConvertIntoJSONArray(Organizations)}});
}

MemberController::Sessions& MemberController::SESSIONS() { return Engine::Slot<SessionsState>().sessions; }

MemberSession& MemberController::Session(std::optional<ENVIRONMENT> environment) {
    return SESSIONS().at(environment.value_or(ENVIRONMENT::PRODUCTION));
}

Promise<APIResponsePtr> MemberController::Login(const std::string& mail, const std::string& password) {
    // With a production session open, no request is sent and the promise gives null, so callers
    // must allow for a null response.
    if (IsSessionOpen(ENVIRONMENT::PRODUCTION)) return Promise<APIResponsePtr>::Resolved(nullptr);
    const JSONObjectPtr fields = JSONObject::Create({{"mail", mail}, {"password", password}});
    return RequestHandler::Post("/public/member/login", fields, true).Then([](const APIResponsePtr& response) {
        Session(WorkspaceSettings::GetEnvironment()).Open(response->Data);
        return response;
    });
}

Promise<std::shared_ptr<MemberProfile>> MemberController::GetProfile() {
    // GetProfileAndAddInCache walks the organizations and the applications in each, so both have
    // to be asked for here.
    return DataLoader::GetOne<MemberProfile>({
        .route = "/admin/member/get",
        .dataKey = "profile",
        .parameters = JSONObject::Create({{"withOrganizations", "true"}, {"withApplications", "true"}}),
        .useOrgSlug = false,
        .useAppSlug = false,
        .adminUse = true,
    });
}

Promise<std::shared_ptr<MemberProfile>> MemberController::GetProfileAndAddInCache() {
    return GetProfile().Then([](const std::shared_ptr<MemberProfile>& profile) {
        if (profile) {
            for (const auto& organization : profile->Organizations) {
                for (const auto& application : organization->Applications) {
                    if (!application->isArchived) ApplicationController::CacheApp(*application, false, false);
                }
            }
        }
        // Runs once after the loop rather than for each application, and also when no profile
        // came.
        ApplicationSettings::SaveAssets();
        return profile;
    });
}

}  // namespace backend
