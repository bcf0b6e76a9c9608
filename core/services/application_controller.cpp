#include "core/services/application_controller.h"

#include "core/services/workspace_settings.h"

namespace core {
namespace {

struct ControllerState {
    std::shared_ptr<Application> application;
};

}  // namespace

void ApplicationSettings::Describe(Type<ApplicationSettings>& type) {
    type.Name("Tarvex.Services.Nimbrix.ApplicationSettings")
        .Base<DataAssetSingleton>()
        .Field("applications", &ApplicationSettings::applications)
        .Field("selectedApplication", &ApplicationSettings::selectedApplication)
        .Field("customCachePrefix", &ApplicationSettings::customCachePrefix);
}

JSON ApplicationSettings::GetJSON(const std::string& slug, const JSON& defaultValue) const {
    const std::string* text = slug.empty() ? nullptr : applications.Find(slug);
    return text ? JSON::Parse(*text) : defaultValue;
}

std::shared_ptr<Application> ApplicationSettings::GetApplication(const std::string& slug,
                                                                 std::shared_ptr<Application> defaultValue) const {
    JSONObjectPtr json;
    try {
        json = GetJSON(slug).ToObject();
    } catch (const FormatError&) {
        return defaultValue;
    }
    return json ? std::make_shared<Application>(json) : defaultValue;
}

std::vector<std::shared_ptr<Application>> ApplicationSettings::ReadAll() const {
    std::vector<std::shared_ptr<Application>> all;
    for (const auto& [slug, text] : applications) {
        if (auto application = GetApplication(slug)) all.push_back(std::move(application));
    }
    return all;
}

std::vector<std::string> ApplicationSettings::GetOrganizationsSlug() const {
    std::vector<std::string> slugs;
    for (const auto& application : ReadAll()) {
        if (std::ranges::find(slugs, application->OrgSlug) == slugs.end()) slugs.push_back(application->OrgSlug);
    }
    return slugs;
}

std::vector<std::shared_ptr<Application>> ApplicationSettings::GetApplications(
    const std::string& organizationSlug) const {
    auto owned = ReadAll();
    std::erase_if(owned, [&](const auto& application) { return application->OrgSlug != organizationSlug; });
    return owned;
}

void ApplicationSettings::Set(const std::string& slug, std::string text) {
    if (!slug.empty()) applications[slug] = std::move(text);
}

std::shared_ptr<Application> ApplicationController::CurrentApplication() {
    return Engine::Slot<ControllerState>().application;
}

std::shared_ptr<Application> ApplicationController::GetSelectedApplication() {
    return ApplicationSettings::Instance()->GetSelectedApplication();
}

std::shared_ptr<Application> ApplicationController::GetOne(const std::string& slug) {
    return ApplicationSettings::Instance()->GetApplication(slug);
}

std::shared_ptr<Application> ApplicationController::SelectApplication(const std::string& slug) {
    const std::shared_ptr<Application> application = GetOne(slug);
    if (!application) return nullptr;
    Engine::Slot<ControllerState>().application = application;
    CacheApp(*application, true, true);
    WorkspaceSettings::Get();
    return application;
}

void ApplicationController::DeselectApplication() {
    Engine::Slot<ControllerState>().application = nullptr;
    ApplicationSettings::Instance()->selectedApplication.clear();
}

void ApplicationController::CacheApp(const Application& application, bool selected, bool save) {
    CacheApp(application.ToJSON(), selected, save);
}

void ApplicationController::CacheApp(const JSONObjectPtr& json, bool selected, bool save) {
    const Ref<ApplicationSettings> settings = ApplicationSettings::Instance();
    const std::string slug = json["slug"].ToText();
    settings->Set(slug, json->ToString());
    if (save) ApplicationSettings::SaveAssets();
    if (selected) settings->selectedApplication = slug;
}

void ApplicationController::RemoveAllApplications() { ApplicationSettings::Instance()->RemoveAllApplications(); }

Promise<std::shared_ptr<Application>> ApplicationController::UpdateApplication(const JSONObjectPtr& data,
                                                                               std::optional<UploadFile> file) {
    const std::shared_ptr<Application> application = GetSelectedApplication();
    if (!application) throw InvalidOperationError("No application is selected");
    BackendLink* backend = BackendLink::Current();
    if (!backend) throw InvalidOperationError("No backend is connected");

    Engine::Slot<ControllerState>().application = application;
    application->Init(data);
    CacheApp(*application, false, true);

    BackendLink::AdminPost post;
    post.route = "/app-admin/application/update";
    post.parameters = application->ToJSON();
    post.parameters->Remove("iosAppId");
    post.file = std::move(file);
    return backend->PostAsAdmin(post).Then([application] { return application; });
}

}  // namespace core
