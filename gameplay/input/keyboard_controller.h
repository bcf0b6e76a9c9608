#pragma once

#include <span>
#include <vector>

#include "gameplay/input/keyboard_input_controller.h"
#include "gameplay/input/stick_events.h"

namespace gameplay {

/// Raises the stick channels from keys, always at full deflection. It listens from when it is loaded.
class KeyboardController : public DataAsset {
public:
    enum class Direction { UP, DOWN, LEFT, RIGHT };

    struct InputToDirection {
        static void Describe(Type<InputToDirection>& type);

        KeyCode keyCode = KeyCode::NONE;
        Direction direction = Direction::UP;
    };

    static void Describe(Type<KeyboardController>& type);

protected:
    void OnLoaded() override;

private:
    void KeyboardEventHandler(std::span<const KeyCode> keys, KEY_STATE state);
    Vec3 StartInputPos() const;

    /// Of a key listed twice, the last counts.
    std::vector<InputToDirection> _inputs;
    StickSide stickSide = StickSide::LEFT;
    Ref<StickMoveEvent> stickMoveEvent;
    Ref<StickUpEvent> stickUpEvent;
    Ref<StickDownEvent> stickDownEvent;
    Ref<KeyboardEvent> _keyboardEvent;

    int _keysDownCount = 0;
};

void Describe(EnumType<KeyboardController::Direction>& type);

}  // namespace gameplay
