#pragma once

#include "engine/scene/transform.h"
#include "gameplay/input/stick_events.h"

namespace gameplay {

/// The least that a stick's consumer can be: it slides its object where the stick points.
class SimpleStickMover : public Component {
public:
    static void Describe(Type<SimpleStickMover>& type);

protected:
    void OnCreated() override;

private:
    void FixedUpdate() override;
    void OnMove(StickSide side, Vec3 direction, Vec3 startPos, bool moved);
    void OnUp(StickSide side, bool moved);

    float _moveSpeed = 10;
    StickSide _stickSide = StickSide::LEFT;
    /// A small deflection gives a slow move.
    bool proportionalSpeed = true;
    Ref<StickMoveEvent> _stickMoveEvent;
    Ref<StickUpEvent> _stickUpEvent;

    Vec3 finalDirection;
};

}  // namespace gameplay
