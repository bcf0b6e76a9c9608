/*
 * Ties a stick's finger listeners to this component's life: OnCreated calls Init and OnDestroyed
 * calls Destroy.
 */
#include "gameplay/input/stick_input_controller.h"

#include "gameplay/input/stick_controller.h"

namespace gameplay {

void StickInputController::Describe(Type<StickInputController>& type) {
    type.Name("SticksControl.Controller.StickInputController")
        .ExecutionOrder(-1000)
        .Inject("_stickController", &StickInputController::_stickController);
}

void StickInputController::OnCreated() {
    Require(_stickController, "_stickController");
    _stickController->Init();
}

void StickInputController::OnDestroyed() {
    // Without a controller nothing was subscribed, so there is nothing to undo.
    if (_stickController) _stickController->Destroy();
}

}  // namespace gameplay
