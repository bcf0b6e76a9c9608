/*
 * Turns switch and undo events into priorities: the requested virtual camera gets 1000 and the one
 * it replaces 100. The manager keeps both, so that an undo can swap them.
 */
#include "game/cameras/camera_manager.h"

namespace game {

void CameraManager::Describe(Type<CameraManager>& type) {
    type.Name("Cam.Behaviour.CameraManager")
        .Inject("_cameraSwitchEvent", &CameraManager::_cameraSwitchEvent)
        .Inject("_undoSwitchCameraEvent", &CameraManager::_undoSwitchCameraEvent);
}

void CameraManager::OnCreated() {
    Listen(_cameraSwitchEvent, &CameraManager::SwitchTo);
    Listen(_undoSwitchCameraEvent, &CameraManager::Undo);
}

void CameraManager::SwitchTo(Ref<VirtualCamera> camera) {
    // Lowering comes first, so that asking for the current camera again still leaves it at 1000.
    if (_currentCam) _currentCam->SetPriority(UNSELECTED_PRIO);
    camera->SetPriority(SELECTED_PRIO);
    // After A and then B, `_prevCam` is A. An undo comes through here too, so a second undo
    // returns to B.
    _prevCam = std::exchange(_currentCam, camera);
}

void CameraManager::Undo() {
    if (_currentCam && _prevCam) SwitchTo(_prevCam);
}

}  // namespace game
