/*
 * Copies the field of view of the referenced camera to the sibling camera on each update; both are
 * required at creation.
 */
#include "game/cameras/ui_cam.h"

namespace game {

void UiCam::Describe(Type<UiCam>& type) {
    type.Name("Cam.Behaviour.UiCam").Field("_refCam", &UiCam::_refCam).Sibling("_camera", &UiCam::_camera);
}

void UiCam::OnCreated() {
    Require(_refCam, "_refCam");
    Require(_camera, "_camera");
}

void UiCam::Update() { _camera->SetFieldOfView(_refCam->FieldOfView()); }

}  // namespace game
