/*
 * Runs an endless tween between a rest position and that position plus _direction. The rest
 * position is recorded once in OnCreated, so repeated triggers do not drift.
 */
#include "gameplay/effects/forever_stance.h"

namespace gameplay {

void ForeverStance::Describe(Type<ForeverStance>& type) {
    type.Name("Effects.ForeverStance")
        .Base<Effect>()
        .Field("_toStance", &ForeverStance::_toStance)
        .Field("_direction", &ForeverStance::_direction)
        .Field("_stanceTime", &ForeverStance::_stanceTime, AtLeast{0, "a time cannot be negative"});
}

void ForeverStance::OnCreated() {
    if (!_toStance) _toStance = GetTransform();
    _initialPos = GetTransform().LocalPosition();
}

void ForeverStance::DoTrigger() {
    if (!_toStance) return;
    _sequence.Kill();
    // Stop and Kill leave the object mid-bob, so it goes back to rest first. By default each leg
    // then takes 0.25 seconds, and ending at rest makes the loop seamless.
    _toStance->SetLocalPosition(_initialPos);
    _sequence = Tween::On(_toStance)
                    .LocalMove(_initialPos + _direction, _stanceTime / 2)
                    .LocalMove(_initialPos, _stanceTime / 2)
                    .Loops(Tween::FOREVER);
}

}  // namespace gameplay
