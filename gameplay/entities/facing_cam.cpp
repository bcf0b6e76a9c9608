/*
 * Copies the camera's forward direction to the object in each late update, looking up the main
 * camera whenever it holds none.
 */
#include "gameplay/entities/facing_cam.h"

#include "engine/scene/transform.h"

namespace gameplay {

void FacingCam::Describe(Type<FacingCam>& type) {
    type.Name("TarvexHealth.Utils.FacingCam").Field("_cam", &FacingCam::_cam);
}

void FacingCam::LateUpdate() {
    if (!_cam) _cam = Camera::Main();
    if (_cam) GetTransform().SetForward(_cam->GetTransform().Forward());
}

}  // namespace gameplay
