/*
 * Plays the arrow's animations as a chain: hidden at creation, the intro after a delay, then idle,
 * and the outro after the display time. The chain moves on by timers and a callback, while a
 * change of match state can end it at any point, so its steps check the state or _shown when their
 * turn comes.
 */
#include "game/ui/intro_arrow.h"

#include "core/toolkit/sequence.h"
#include "engine/math/name_hash.h"

namespace game {

namespace {

const int HIDDEN_ANIM = NameHash("Arrow_Hidden");
const int INTRO_ANIM = NameHash("Arrow_Intro");
const int IDLE_ANIM = NameHash("Arrow_Idle");
const int OUTRO_ANIM = NameHash("Arrow_Outro");

}  // namespace

void IntroArrow::Describe(Type<IntroArrow>& type) {
    type.Name("Tutorial.Behaviour.IntroArrow")
        .Field("_displayDuration", &IntroArrow::_displayDuration, AtLeast{0, "a time cannot be negative"})
        .Field("_delayBeforeStart", &IntroArrow::_delayBeforeStart, AtLeast{0, "a time cannot be negative"})
        .Inject("_inGameState", &IntroArrow::_inGameState)
        .Sibling("_animator", &IntroArrow::_animator);
}

void IntroArrow::OnCreated() {
    Listen(_inGameState, &IntroArrow::OnStateChanged);
    _animatorOptimizer.emplace(_animator, this);
    _animatorOptimizer->Play(HIDDEN_ANIM);
}

void IntroArrow::OnStateChanged(InGameState::StateEnum state) {
    if (state == InGameState::StateEnum::INTRO) return Sequence::Run({this, &IntroArrow::Appear}, _delayBeforeStart);
    if (!InIntro()) Vanish();
}

bool IntroArrow::InIntro() const {
    const InGameState::StateEnum state = _inGameState->State();
    return state == InGameState::StateEnum::INTRO || state == InGameState::StateEnum::CAM_INTRO_SWITCH;
}

void IntroArrow::Appear() {
    // The delay may outlast the intro, so the state is asked again.
    if (!InIntro()) return;
    _shown = true;
    _animatorOptimizer->Play(INTRO_ANIM, 0, 0, true, {this, &IntroArrow::Hover});
}

void IntroArrow::Hover() {
    // Vanish may have run before this callback comes, and the idle animation would then bring the
    // arrow back.
    if (!_shown) return;
    _animatorOptimizer->Play(IDLE_ANIM, 0, 0, false);
    Sequence::Run({this, &IntroArrow::Vanish}, _displayDuration);
}

void IntroArrow::Vanish() {
    // Both the timer and a state change can lead here. The first call clears the flag and plays
    // the outro; a second one, or one before the arrow has appeared, does nothing.
    if (std::exchange(_shown, false)) _animatorOptimizer->Play(OUTRO_ANIM);
}

}  // namespace game
