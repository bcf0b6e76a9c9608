#pragma once

#include "backend/layer.h"
#include "engine/animation/animator.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace backend {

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

/// Where the warning panel registers itself.
struct EnvironmentChecker {
    static Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();
    /// Plays "Show" on the registered panel after a second of real time.
    static Routine DisplayWarning();
};

}  // namespace backend
