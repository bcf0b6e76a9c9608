/*
 * Triggering the effect raises the injected switch event with the configured camera, which
 * `CameraManager` listens for; without an event it does nothing.
 */
#include "game/cameras/camera_switch_effect.h"

namespace game {

void CameraSwitchEffect::Describe(Type<CameraSwitchEffect>& type) {
    type.Name("Effects.CameraSwitchEffect")
        .Base<Effect>()
        .Inject("_cameraSwitchEvent", &CameraSwitchEffect::_cameraSwitchEvent)
        .Field("_virtualCamera", &CameraSwitchEffect::_virtualCamera);
}

void CameraSwitchEffect::DoTrigger() {
    if (_cameraSwitchEvent) _cameraSwitchEvent->Trigger(_virtualCamera);
}

}  // namespace game
