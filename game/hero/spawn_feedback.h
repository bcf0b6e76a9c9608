#pragma once

#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

class InGameState;

/// Pops up around a hero that respawns, lets the hero grow inside it, and goes again.
class SpawnFeedback : public EntityBehavior {
public:
    static void Describe(Type<SpawnFeedback>& type);

protected:
    void OnCreated() override;

private:
    void OnHealthInitialized();
    void GrowHero();
    void Vanish();

    /// Seconds from the respawn until it shrinks.
    float _displayTime = 1;
    float _tweenTime = 0.2f;
    /// Optional: hidden until this has popped up.
    Ref<Transform> _toActivate;
    Ref<InGameState> _inGameState;
    Ref<InitEvent> _initEvent;
};

}  // namespace game
