/*
 * Posts each desktop answer to the engine instead of calling back at once, so the caller has
 * returned before its callback runs.
 */
#include "platform/facebook_sdk.h"

#include "engine/engine.h"
#include "platform/installed.h"

namespace platform {
namespace {

using Implementation = Installed<FacebookSdk, DesktopFacebookSdk>;

}  // namespace

FacebookSdk& FacebookSdk::Current() { return Implementation::Current(); }

void FacebookSdk::Install(std::shared_ptr<FacebookSdk> sdk) { Implementation::Install(std::move(sdk), "sdk"); }

void DesktopFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    Engine::Current().Post([initialized = _initialized, onInitComplete] {
        *initialized = true;
        // The flag is set first, so that `IsInitialized` already answers true inside the callback.
        onInitComplete();
    });
}

void DesktopFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>&,
                                                  std::function<void(const LoginResult&)> onAnswer) {
    // The result is a default one: its `accessToken` is empty, which matches `IsLoggedIn` staying
    // false.
    Engine::Current().Post([onAnswer] { onAnswer({}); });
}

void DesktopFacebookSdk::API(const std::string&, Method, std::function<void(const GraphResult&)> onAnswer,
                             const GraphParameters&) {
    // `error` stays empty, so the request reads as cancelled, not as failed.
    Engine::Current().Post([onAnswer] { onAnswer({.cancelled = true}); });
}

}  // namespace platform
