/*
 * Adds the camera types to the registry: the components, the two events that `CameraManager`
 * listens to, and the effect that raises one of them.
 */
#include "game/cameras/register_types.h"

#include "engine/types/type_registry.h"
#include "game/cameras/camera_manager.h"
#include "game/cameras/camera_switch_effect.h"
#include "game/cameras/in_game_cam_manager.h"
#include "game/cameras/ui_cam.h"

namespace game {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraManager>();
    types.Add<CameraSwitchEvent>();
    types.Add<UndoSwitchCameraEvent>();
    types.Add<CameraSwitchEffect>();
    types.Add<InGameCamManager>();
    types.Add<UiCam>();
}

}  // namespace game
