#pragma once

#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class InGameState;
struct CameraSwitchEvent;

/// Marks the player's hero, and hands the view to its camera when play begins and when it respawns.
class PlayerController : public EntityBehavior {
public:
    static void Describe(Type<PlayerController>& type);

    /// Whether that is a part of the player's hero. False for one that is unset or gone.
    static bool IsPlayer(const Ref<EntityBehavior>& part);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnStateChanged();

    Ref<VirtualCamera> _virtualCamera;
    Ref<InGameState> _inGameState;
    Ref<CameraSwitchEvent> _cameraSwitchEvent;
};

}  // namespace game
