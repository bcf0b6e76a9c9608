#include "backend/requests/sdk.h"

#include "backend/loader/data_loader.h"
#include "backend/requests/web_request.h"
#include "core/services/application_controller.h"
#include "core/services/workspace_settings.h"
#include "core/toolkit/vessor_log.h"
#include "engine/system/settings.h"

namespace backend {
namespace {

struct SdkState {
    std::optional<Promise<LoginResponsePtr>> initPromise;
    bool hasFailed = false;
};

SdkState& State() { return Engine::Slot<SdkState>(); }

}  // namespace

Promise<LoginResponsePtr> SDK::Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit) {
    if (isSDKInit) return Promise<LoginResponsePtr>::Resolved(LoginResponse::ValidResponse());
    SdkState& state = State();
    if (state.initPromise && !state.hasFailed) {
        if (!autoCreateAccount) return Promise<LoginResponsePtr>::Resolved(LoginResponse::ValidResponse());
        return *state.initPromise;
    }
    state.hasFailed = false;
    ApplicationController::Init(isAdmin);
    Promise<LoginResponsePtr> chain = WhenAll({}).Then([] { return LoginResponse::ValidResponse(); });
    if (autoCreateAccount) {
        chain = chain
                    .Then([] {
                        return DataLoader::FlushRequestsPool(true).Catch([](const std::exception_ptr& failure) {
                            VessorLog::Log("Failed to flush the requests queue", MessageOf(failure));
                            return false;
                        });
                    })
                    .Then([] { return LoginResponse::ValidResponse(); });
    }
    // The flush above may already have started an initialisation of its own, which this one replaces.
    state.initPromise = chain.Catch([](const std::exception_ptr& failure) -> Promise<LoginResponsePtr> {
        VessorLog::Log(MessageOf(failure));
        State().hasFailed = true;
        return Promise<LoginResponsePtr>::Rejected(failure);
    });
    return *state.initPromise;
}

Promise<bool> SDK::InitServices() {
    Init(true).Catch([](const std::exception_ptr& failure) {
        VessorLog::Log("Failed to init the SDK with account creation");
        VessorLog::LogError(MessageOf(failure));
    });
    return Init(false)
        .Catch([](const std::exception_ptr& failure) {
            VessorLog::Log("Failed to init the SDK without account creation");
            VessorLog::LogError(MessageOf(failure));
            return LoginResponse::InvalidResponse();
        })
        .Then([] {
            ApplicationController::GetSelectedApplication();
            return true;
        });
}

Promise<JSON> SDK::Ping() {
    if (Settings::Current().backend.apiHost.empty()) {
        return Promise<JSON>::Rejected(Error("The backend is off: the settings give no backend.apiHost."));
    }
    return WebRequest::PostRequest(WorkspaceSettings::Get()->GetUrl(ENVIRONMENT::PRODUCTION), JSONObject::Create(),
                                   WebRequest::DEFAULT_TIMEOUT);
}

}  // namespace backend
