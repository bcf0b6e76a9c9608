/*
 * Plays the effect around a hero that appears during a match. It starts at scale zero and waits
 * for the health's init event, which sets off two chains: one pops the effect up and then grows
 * the hero, the other shrinks the effect after `_displayTime`.
 */
#include "game/hero/spawn_feedback.h"

#include "core/toolkit/sequence.h"
#include "engine/tween/tween.h"
#include "game/match/in_game_state.h"

namespace game {

void SpawnFeedback::Describe(Type<SpawnFeedback>& type) {
    type.Name("Hero.Behaviour.SpawnFeedback")
        .Base<EntityBehavior>()
        .Field("_displayTime", &SpawnFeedback::_displayTime, AtLeast{0, "a time cannot be negative"})
        .Field("_tweenTime", &SpawnFeedback::_tweenTime, AtLeast{0, "a time cannot be negative"})
        .Field("_toActivate", &SpawnFeedback::_toActivate)
        .Inject("_inGameState", &SpawnFeedback::_inGameState)
        .Inject("_initEvent", &SpawnFeedback::_initEvent);
}

void SpawnFeedback::OnCreated() {
    EntityBehavior::OnCreated();
    GetTransform().SetLocalScale(Vec3(0));
    // The hero is hidden only during play, the same condition under which the event later grows
    // it; otherwise it keeps its size.
    if (_toActivate && _inGameState->IsPlaying()) _toActivate->SetLocalScale(Vec3(0));
    Listen(_initEvent, &SpawnFeedback::OnHealthInitialized);
}

void SpawnFeedback::OnHealthInitialized() {
    if (!_inGameState->IsPlaying()) return;
    Tween::On(GetTransform()).Scale(Vec3(1), _tweenTime).OnComplete({this, &SpawnFeedback::GrowHero});
    // Runs beside the tween, not after it. With the defaults the effect is full at 0.2 seconds,
    // the hero at 0.4, and the effect shrinks from 1 to 1.2.
    Sequence::Run({this, &SpawnFeedback::Vanish}, _displayTime);
}

void SpawnFeedback::GrowHero() {
    if (_toActivate) Tween::On(_toActivate).Scale(Vec3(1), _tweenTime);
}

void SpawnFeedback::Vanish() { Tween::On(GetTransform()).Scale(Vec3(0), _tweenTime); }

}  // namespace game
