#pragma once

#include "backend/layer.h"
#include "core/json/json.h"
#include "engine/async/promise.h"
#include "engine/scene/event.h"
#include "platform/facebook_sdk.h"

namespace backend {

/// The game's one way into the Facebook SDK: starts it, pauses the game under its screens, and logs the player in.
class FbWraper : public Object {
public:
    /// The first call starts the SDK.
    static FbWraper& Instance();
    static void Init() { Instance(); }
    /// True once the SDK has called back, even if it failed to start.
    static bool IsInitialized();
    /// Raised once, with whether the SDK started.
    static Event<bool>& OnInitialized();

    /// The player's profile with its "access_token". A login that starts before the answer takes that answer over.
    Promise<JSONObjectPtr> LogIn();
    void Logout();

private:
    void InitCallback();
    static void OnHideLudex(bool isGameShown);
    void AuthCallback(const platform::FacebookSdk::LoginResult& result);

    Promise<JSONObjectPtr> logInPromise;
};

/// One request of the Graph API as a promise. It need not be kept once it has started.
class FBDelegate {
public:
    explicit FBDelegate(std::string graphRoute, platform::FacebookSdk::GraphParameters extraParameters = {});

    Promise<JSONObjectPtr> ResultPromise() const { return resultPromise; }
    /// The request goes out in the next frame.
    void StartCall() const;

private:
    void Deleg(const platform::FacebookSdk::GraphResult& result) const;

    Promise<JSONObjectPtr> resultPromise;
    std::string route;
    platform::FacebookSdk::GraphParameters parameters;
};

}  // namespace backend
