#pragma once

#include "gameplay/events/game_event.h"

namespace gameplay {

/// The half of the screen whose touches a stick takes.
enum class StickSide { LEFT, RIGHT, ALL_SCREEN };

inline void Describe(EnumType<StickSide>& type) {
    type.Name("SticksControl.Stick.StickSide")
        .Value("LEFT", StickSide::LEFT)
        .Value("RIGHT", StickSide::RIGHT)
        .Value("ALL_SCREEN", StickSide::ALL_SCREEN);
}

/// (side, position in pixels). From the keyboard, the position is zero.
struct StickDownEvent : GameEvent<StickSide, Vec3> {
    static void Describe(Type<StickDownEvent>& type) {
        DescribeChannel(type, "SticksControl.GameEvents.StickDownEvent");
    }
};

/// (side, direction on the ground of length 0 to 1, the stick's centre in pixels, whether it is a drag and no tap)
struct StickMoveEvent : GameEvent<StickSide, Vec3, Vec3, bool> {
    static void Describe(Type<StickMoveEvent>& type) {
        DescribeChannel(type, "SticksControl.GameEvents.StickMoveEvent");
    }
};

/// (side, whether it was a drag)
struct StickUpEvent : GameEvent<StickSide, bool> {
    static void Describe(Type<StickUpEvent>& type) { DescribeChannel(type, "SticksControl.GameEvents.StickUpEvent"); }
};

}  // namespace gameplay
