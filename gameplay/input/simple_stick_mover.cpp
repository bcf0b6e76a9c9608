/*
 * Moves its object along the last direction heard from its stick. The events only store that
 * direction; FixedUpdate applies it on every step until a stick up clears it.
 */
#include "gameplay/input/simple_stick_mover.h"

#include "engine/system/time.h"

namespace gameplay {

void SimpleStickMover::Describe(Type<SimpleStickMover>& type) {
    type.Name("SticksControl.Character.SimpleStickMover")
        .Field("_moveSpeed", &SimpleStickMover::_moveSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("_stickSide", &SimpleStickMover::_stickSide)
        .Field("proportionalSpeed", &SimpleStickMover::proportionalSpeed)
        .Inject("_stickMoveEvent", &SimpleStickMover::_stickMoveEvent)
        .Inject("_stickUpEvent", &SimpleStickMover::_stickUpEvent);
}

void SimpleStickMover::OnCreated() {
    Listen(_stickMoveEvent, &SimpleStickMover::OnMove);
    Listen(_stickUpEvent, &SimpleStickMover::OnUp);
}

void SimpleStickMover::FixedUpdate() {
    // At speed 10, a direction of length 0.5 and a step of 0.02 seconds move it by 0.1.
    GetTransform().SetPosition(GetTransform().Position() + finalDirection * _moveSpeed * Time::Delta());
}

void SimpleStickMover::OnMove(StickSide side, Vec3 direction, Vec3, bool moved) {
    // A touch that still counts as a tap leaves the stored direction as it was.
    if (side == _stickSide && moved) finalDirection = proportionalSpeed ? direction : Normalized(direction);
}

void SimpleStickMover::OnUp(StickSide side, bool) {
    if (side == _stickSide) finalDirection = {};
}

}  // namespace gameplay
