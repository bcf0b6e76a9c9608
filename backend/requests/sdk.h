#pragma once

#include "backend/requests/api_response.h"
#include "engine/animation/animator.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace backend {

/// The backend client's start-up, which every call waits for. With account creation, the first one resends the
/// requests that were kept for later.
class SDK {
public:
    static Promise<LoginResponsePtr> Init(bool autoCreateAccount = true, bool isAdmin = false, bool isSDKInit = false);
    static Promise<bool> InitServices();
    /// Posts to the production address itself.
    static Promise<JSON> Ping();
    static void ClearCache() {}
};

struct VessorVersion {
    static constexpr const char* Version = "3.20.1-preview";
};

/// A panel that warns of the environment the game talks to. It registers itself when it is created.
class EnvironmentCheckerBehaviour : public Component {
public:
    static void Describe(Type<EnvironmentCheckerBehaviour>& type);

    /// For the panel's button: plays "Close", and takes the panel away a second later.
    void OnClose();

    Ref<Animator> animator;

protected:
    void OnCreated() override;
};

struct EnvironmentChecker {
    static Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();
    /// Plays "Show" on the registered panel after a second of real time.
    static Routine DisplayWarning();
};

/// The base of a package's settings: names the engine's build flag that goes with it.
class PackageSettings {
public:
    virtual ~PackageSettings() = default;
    virtual std::string GetLudexFlagName() const = 0;
};

}  // namespace backend
