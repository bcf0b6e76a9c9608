#pragma once

#include "game/cameras/camera_manager.h"
#include "gameplay/effects/effect.h"

namespace game {

/// An effect that asks for a camera's view.
class CameraSwitchEffect : public Effect {
public:
    static void Describe(Type<CameraSwitchEffect>& type);

private:
    void DoTrigger() override;

    Ref<CameraSwitchEvent> _cameraSwitchEvent;
    Ref<VirtualCamera> _virtualCamera;
};

}  // namespace game
