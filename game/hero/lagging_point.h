#pragma once

#include "engine/math/vector.h"
#include "game/layer.h"

namespace game {

/// A point that trails behind a goal on a spring, one fixed step at a time.
struct LaggingPoint {
    /// `gap` leads to the goal.
    void Step(const Vec3& gap, float spring, float damper, float deltaTime) {
        _springDirection += gap * spring * deltaTime;
        _currentPos += _springDirection + gap * damper * deltaTime;
    }

    Vec3 _currentPos;
    /// The way that it travels in a step by its own swing.
    Vec3 _springDirection;
};

}  // namespace game
