/*
 * Remembers the latest direction of one stick and passes it to the mover as a push in every step,
 * so a stick held still keeps the hero moving. The component is enabled only while the match is
 * being played.
 */
#include "game/hero/character_mover_control.h"

#include "game/hero/character_mover.h"
#include "game/match/in_game_state.h"

namespace game {

void CharacterMoverControl::Describe(Type<CharacterMoverControl>& type) {
    type.Name("Hero.Behaviour.CharacterMoverControl")
        .ExecutionOrder(-10)  // before the mover, so that a push shows in the same step
        .Field("_stickSide", &CharacterMoverControl::_stickSide)
        .Field("_directionSigns", &CharacterMoverControl::_directionSigns)
        .Field("proportionalSpeed", &CharacterMoverControl::proportionalSpeed)
        .Inject("_inGameState", &CharacterMoverControl::_inGameState)
        .Inject("_stickMoveEvent", &CharacterMoverControl::_stickMoveEvent)
        .Inject("_stickUpEvent", &CharacterMoverControl::_stickUpEvent)
        .Sibling("_characterMover", &CharacterMoverControl::_characterMover);
}

void CharacterMoverControl::OnCreated() {
    Listen(_stickMoveEvent, &CharacterMoverControl::OnStickMoved);
    Listen(_stickUpEvent, &CharacterMoverControl::OnStickReleased);
    Listen(_inGameState, &CharacterMoverControl::OnStateChanged);
    // Called once by hand, since the state may not change for a while and the component must start
    // out matching it.
    OnStateChanged();
}

void CharacterMoverControl::OnStateChanged() { SetEnabled(_inGameState->IsPlaying()); }

void CharacterMoverControl::OnStickMoved(StickSide side, Vec3 direction, Vec3, bool moved) {
    // A stick that has not moved leaves the earlier direction in place.
    if (side != _stickSide || !moved) return;
    // Signs of (-1, 1, -1) turn the stick's ground direction around, as for a player who looks
    // from the other side.
    _direction = (proportionalSpeed ? direction : Normalized(direction)) * _directionSigns;
}

void CharacterMoverControl::OnStickReleased(StickSide side, bool) {
    if (side != _stickSide) return;
    _direction = {};
    _characterMover->Move(_direction);
}

void CharacterMoverControl::FixedUpdate() {
    // Pushing only from the hook in which the mover steps gives one push for each step. A `MANUAL`
    // mover gets none from here.
    if (_characterMover->UpdateMethod() == CharacterMover::UPDATE_METHOD::FIXED_UPDATE)
        _characterMover->Move(_direction);
}

void CharacterMoverControl::Update() {
    if (_characterMover->UpdateMethod() == CharacterMover::UPDATE_METHOD::UPDATE) _characterMover->Move(_direction);
}

}  // namespace game
