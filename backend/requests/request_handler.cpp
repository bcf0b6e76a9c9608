#include "backend/requests/request_handler.h"

#include "backend/backoffice/member_controller.h"
#include "backend/content/language_converter.h"
#include "backend/requests/sdk.h"
#include "backend/requests/web_request.h"
#include "core/services/application_controller.h"
#include "core/services/workspace_settings.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/vessor_log.h"
#include "engine/net/url.h"
#include "engine/system/settings.h"

namespace backend {
namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool IsAbsolute(const std::string& route) { return route.starts_with("http://") || route.starts_with("https://"); }

/// None while the settings give production no address: only a relative route needs one.
std::optional<std::string> ServerUrl(std::optional<ENVIRONMENT> environment) {
    const Ref<WorkspaceSettings> workspace = WorkspaceSettings::Get();
    if (environment.value_or(workspace->Environment) == ENVIRONMENT::PRODUCTION &&
        Settings::Current().backend.apiHost.empty()) {
        return std::nullopt;
    }
    return workspace->GetUrl(environment);
}

Promise<APIResponsePtr> Send(const RequestContext& context, const std::string& route, const JSONObjectPtr& parameters,
                             std::optional<FormFile> file, bool isAdmin) {
    const std::optional<std::string> server = context.Get("ProdServerURL");
    if (!server && !IsAbsolute(route)) throw Error("The backend is off: the settings give no backend.apiHost.");
    const std::string url =
        RequestHandler::GetURL(route, server.value_or(""), context.Get("OrgSlug"), context.Get("AppSlug"));
    const Promise<APIResponsePtr> result;
    WebRequest::PostRequest(url, parameters, context.Timeout(), std::move(file))
        .Then(
            [url, result, isAdmin](const JSON& reply) { RequestHandler::ResolvePromise(url, reply, result, isAdmin); })
        .Catch([result](const std::exception_ptr& failure) { result.Reject(failure); });
    return result;
}

}  // namespace

std::optional<std::string> RequestContext::Get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

int RequestContext::Timeout() const {
    const std::string text = Get("RequestTimeout").value_or("5000");
    return std::stoi(text);
}

Promise<RequestContext> RequestHandler::Init(bool autoCreateAccount, std::optional<std::string> serverUrl, bool isAdmin,
                                             bool useOrgSlug, bool useAppSlug, std::optional<ENVIRONMENT> environment) {
    return SDK::Init(autoCreateAccount, isAdmin, false).Then([=] {
        RequestContext context;
        const Ref<WorkspaceSettings> workspace = WorkspaceSettings::Get();
        if (std::optional<std::string> server = serverUrl ? serverUrl : ServerUrl(environment)) {
            context.values["ProdServerURL"] = std::move(*server);
        }
        context.values["RequestTimeout"] = std::to_string(workspace->RequestTimeout);
        const std::shared_ptr<Application> application =
            useAppSlug || useOrgSlug ? ApplicationController::GetSelectedApplication() : nullptr;
        if (application) {
            if (useAppSlug) {
                context.values["AppSlug"] = application->Slug;
                context.values["VersionNumber"] = application->VersionNumber;
            }
            context.values["OrgSlug"] = application->OrgSlug;
        }
        return context;
    });
}

Promise<APIResponsePtr> RequestHandler::Post(const std::string& route, JSONObjectPtr parameters,
                                             bool needSDKInitialized, std::optional<FormFile> file) {
    const bool autoCreateAccount = needSDKInitialized && !Contains(route, "public");
    return Init(autoCreateAccount).Then([route, parameters, file](const RequestContext& context) mutable {
        if (!parameters) parameters = JSONObject::Create();
        if (Contains(route, "signed")) parameters->Add("timestamp", DataCache::GetTimeStamp());
        AddParameters(parameters, context.Get("VersionNumber"));
        return Send(context, route, parameters, std::move(file), false);
    });
}

Promise<APIResponsePtr> RequestHandler::PostAsAdmin(const std::string& route, AdminCall call) {
    if (!call.noCredentials && !MemberController::IsSessionOpen(call.environment)) {
        MemberController::LogOut();
        VessorLog::Log(VessorLog::LogSource::Web, "You are not logged in.");
        return Promise<APIResponsePtr>::Rejected(TarvexError(ERROR_STATUS::NOT_LOGGED_IN, "You are not logged in."));
    }
    return Init(false, call.serverUrl, true, call.useOrgSlug, call.useAppSlug, call.environment)
        .Then([route, call](const RequestContext& context) mutable {
            if (!call.parameters) call.parameters = JSONObject::Create();
            AddAdminParameters(call.parameters, call.environment);
            return Send(context, route, call.parameters, std::move(call.file), true);
        });
}

void RequestHandler::ResolvePromise(const std::string& /*url*/, const JSON& reply,
                                    const Promise<APIResponsePtr>& result, bool isAdmin) {
    result.SettleWith([&] {
        if (!reply || !reply->IsObject()) throw Error("The backend's reply is not a JSON object.");
        const auto response = std::make_shared<APIResponse>(reply->AsObject());
        if (response->IsSuccess()) return response;
        if (response->Errors.empty()) throw Error("The backend reported a failure without an error.");
        const TarvexError& error = response->Errors.front();
        if (isAdmin && error.Code == ERROR_STATUS::WRONG_TOKEN) MemberController::LogOut();
        throw error;
    });
}

std::string RequestHandler::GetURL(const std::string& route, const std::string& prodServerURL,
                                   const std::optional<std::string>& orgSlug,
                                   const std::optional<std::string>& appSlug) {
    if (IsAbsolute(route)) return route;
    std::string slugs = "api";
    if (orgSlug && appSlug) {
        slugs = *orgSlug + "." + *appSlug;
    } else if (orgSlug || appSlug) {
        slugs = orgSlug ? *orgSlug : *appSlug;
    }
    // Before the server's query, if its address has one.
    const std::size_t query = route.find('?');
    return JoinUrl(prodServerURL, "/" + slugs + route.substr(0, query),
                   query == std::string::npos ? std::string_view() : std::string_view(route).substr(query + 1));
}

JSONObjectPtr RequestHandler::AddParameters(const JSONObjectPtr& parameters,
                                            const std::optional<std::string>& versionNumber) {
    if (versionNumber) parameters->Add("app_version", *versionNumber);
    parameters->Add("language", LanguageConverter::GetFromDictionnary(false));
    parameters->Add("device", "android");
    return parameters;
}

JSONObjectPtr RequestHandler::AddAdminParameters(const JSONObjectPtr& parameters,
                                                 std::optional<ENVIRONMENT> environment) {
    const MemberSession& session = MemberController::Session(environment);
    parameters->Add("device", "editor");
    parameters->Add("deviceId", session.DeviceId);
    if (session.Token) parameters->Add("token", *session.Token);
    return parameters;
}

}  // namespace backend
