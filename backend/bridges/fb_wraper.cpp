/*
 * Starts the Facebook SDK, stops game time while its screens cover the game, and turns a login
 * into a promise of the player's profile. The wrapper and its flag live in an engine slot. A login
 * takes two steps: the SDK's answer comes first, then a Graph API request for the profile settles
 * the promise the caller already holds.
 */
#include "backend/bridges/fb_wraper.h"

#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/vessor_log.h"
#include "engine/engine.h"

namespace backend {
namespace {

using platform::FacebookSdk;

struct FacebookState {
    std::optional<FbWraper> instance;
    bool initialized = false;
    Event<bool> onInitialized;
};

FacebookState& State() { return Engine::Slot<FacebookState>(); }

}  // namespace

FbWraper& FbWraper::Instance() {
    std::optional<FbWraper>& instance = State().instance;
    if (!instance) {
        // The SDK may call back at once, and a listener may then ask for the instance.
        instance.emplace();
        FacebookSdk::Current().Init(Callback<>{&*instance, &FbWraper::InitCallback}, &FbWraper::OnHideLudex);
    }
    return *instance;
}

bool FbWraper::IsInitialized() { return State().initialized; }
Event<bool>& FbWraper::OnInitialized() { return State().onInitialized; }

void FbWraper::InitCallback() {
    FacebookSdk& sdk = FacebookSdk::Current();
    // Set before the event is raised, so a listener that asks IsInitialized gets true; the event's
    // argument tells whether the start worked.
    State().initialized = true;
    OnInitialized().Invoke(sdk.IsInitialized());
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        VessorLog::Log("Failed to Initialize the Facebook SDK");
    }
}

void FbWraper::OnHideLudex(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

Promise<JSONObjectPtr> FbWraper::LogIn() {
    // Each login gets a fresh promise, since the previous one may already be settled.
    logInPromise = {};
    FacebookSdk::Current().LogInWithReadPermissions(
        {"public_profile", "email", "user_friends", "user_birthday", "user_location", "user_gender"},
        Callback<const FacebookSdk::LoginResult&>{this, &FbWraper::AuthCallback});
    return logInPromise;
}

void FbWraper::Logout() { FacebookSdk::Current().LogOut(); }

void FbWraper::AuthCallback(const FacebookSdk::LoginResult& result) {
    if (!FacebookSdk::Current().IsLoggedIn()) {
        logInPromise.Reject(Error("User cancelled login"));
        return;
    }
    const FBDelegate profileCall("me?fields=id, first_name, last_name, gender, email, birthday, location");
    // The login settles with the outcome of the profile request. The token is copied into the
    // closure because the profile arrives after this method, and its reference to the result, are
    // gone.
    logInPromise.Follow(profileCall.ResultPromise().Then([token = result.accessToken](const JSONObjectPtr& profile) {
        profile->Add("access_token", token);
        return profile;
    }));
    profileCall.StartCall();
}

FBDelegate::FBDelegate(std::string graphRoute, FacebookSdk::GraphParameters extraParameters)
    : route(std::move(graphRoute)), parameters(std::move(extraParameters)) {}

void FBDelegate::StartCall() const {
    // The closure holds a copy of the request, so the caller's object, a local in AuthCallback,
    // may be gone when it runs.
    MainThreadExecutor::ExecuteInUpdate([call = *this] {
        const auto onAnswer = [call](const FacebookSdk::GraphResult& result) { call.Deleg(result); };
        FacebookSdk::Current().API(call.route, FacebookSdk::Method::GET, onAnswer, call.parameters);
    });
}

void FBDelegate::Deleg(const FacebookSdk::GraphResult& result) const {
    resultPromise.SettleWith([&] {
        // One sign of failure is enough, even if raw text came back.
        if (result.cancelled || !result.error.empty() || !result.hasResultDictionary) {
            throw Error("Route : " + route + " Error: " + result.error + " result : " + result.rawResult);
        }
        return JSON::Parse(result.rawResult).ToObject();
    });
}

}  // namespace backend
