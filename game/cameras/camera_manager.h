#pragma once

#include "engine/render/virtual_camera.h"
#include "game/layer.h"
#include "gameplay/events/game_event.h"

namespace game {

/// Asks for the view of that camera.
struct CameraSwitchEvent : GameEvent<Ref<VirtualCamera>> {
    static void Describe(Type<CameraSwitchEvent>& type) { DescribeChannel(type, "Cam.Events.CameraSwitchEvent"); }
};

/// Asks for the view before the present one.
struct UndoSwitchCameraEvent : GameEvent<> {
    static void Describe(Type<UndoSwitchCameraEvent>& type) {
        DescribeChannel(type, "Cam.Events.UndoSwitchCameraEvent");
    }
};

/// Makes the virtual camera that was asked for the live one, and remembers one step back.
class CameraManager : public Component {
public:
    static constexpr int SELECTED_PRIO = 1000;
    static constexpr int UNSELECTED_PRIO = 100;

    static void Describe(Type<CameraManager>& type);

protected:
    void OnCreated() override;

private:
    void SwitchTo(Ref<VirtualCamera> camera);
    void Undo();

    Ref<CameraSwitchEvent> _cameraSwitchEvent;
    Ref<UndoSwitchCameraEvent> _undoSwitchCameraEvent;

    Ref<VirtualCamera> _currentCam;
    Ref<VirtualCamera> _prevCam;
};

}  // namespace game
