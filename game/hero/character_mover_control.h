#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"
#include "gameplay/input/stick_events.h"

namespace game {

class CharacterMover;
class InGameState;

/// Steers a hero by the stick while the match is being played.
class CharacterMoverControl : public Component {
public:
    static void Describe(Type<CharacterMoverControl>& type);

protected:
    void OnCreated() override;

private:
    void FixedUpdate() override;
    void Update() override;

    void OnStickMoved(StickSide side, Vec3 direction, Vec3 start, bool moved);
    void OnStickReleased(StickSide side, bool moved);
    void OnStateChanged();

    StickSide _stickSide = StickSide::ALL_SCREEN;
    /// Multiplies the stick's direction, axis by axis.
    Vec3 _directionSigns{1};
    bool proportionalSpeed = true;
    Ref<InGameState> _inGameState;
    Ref<StickMoveEvent> _stickMoveEvent;
    Ref<StickUpEvent> _stickUpEvent;
    Ref<CharacterMover> _characterMover;

    Vec3 _direction;
};

}  // namespace game
