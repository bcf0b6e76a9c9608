#pragma once

#include <span>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "gameplay/input/stick_events.h"

namespace gameplay {

enum class KEY_STATE { DOWN, UP, HOLD };

/// The keys that are in that state in this frame. The list is good only during the call.
struct KeyboardEvent : GameEvent<std::span<const KeyCode>, KEY_STATE> {
    static void Describe(Type<KeyboardEvent>& type) { DescribeChannel(type, "SticksControl.GameEvents.KeyboardEvent"); }
};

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

/// Polls the keyboard once a frame and raises the keyboard channel.
class KeyboardInputController : public Component {
public:
    /// For each state.
    static constexpr int MAX_KEYS_TO_SEND = 10;

    static void Describe(Type<KeyboardInputController>& type);

private:
    void Update() override;

    Ref<KeyboardEvent> _keyboardEvent;
    /// Only named here so that it is loaded, and listens.
    Ref<KeyboardController> _keyboardController;
};

}  // namespace gameplay
