#include "backend/requests/environment_checker.h"

#include "engine/engine.h"
#include "engine/math/name_hash.h"
#include "engine/scene/scene_object.h"

namespace backend {
namespace {

struct RegisteredPanel {
    Ref<EnvironmentCheckerBehaviour> panel;
};

}  // namespace

void EnvironmentCheckerBehaviour::Describe(Type<EnvironmentCheckerBehaviour>& type) {
    type.Name("Tarvex.Services.EnvironmentCheckerBehaviour")
        .Base<Component>()
        .Field("animator", &EnvironmentCheckerBehaviour::animator);
}

void EnvironmentCheckerBehaviour::OnCreated() { EnvironmentChecker::environmentCheckerBehaviour() = this; }

void EnvironmentCheckerBehaviour::OnClose() {
    const Ref<EnvironmentCheckerBehaviour> panel = EnvironmentChecker::environmentCheckerBehaviour();
    if (!panel) return;
    if (panel->animator) panel->animator->SetTrigger(NameHash("Close"));
    Destroy(&panel->GetSceneObject(), 1);
}

Ref<EnvironmentCheckerBehaviour>& EnvironmentChecker::environmentCheckerBehaviour() {
    return Engine::Slot<RegisteredPanel>().panel;
}

Routine EnvironmentChecker::DisplayWarning() {
    co_await WaitForRealSeconds(1);
    const Ref<EnvironmentCheckerBehaviour> panel = environmentCheckerBehaviour();
    if (panel && panel->animator) panel->animator->SetTrigger(NameHash("Show"));
}

}  // namespace backend
