#pragma once

#include <span>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "gameplay/events/game_event.h"

namespace gameplay {

class KeyboardController;

enum class KEY_STATE { DOWN, UP, HOLD };

/// The keys that are in that state in this frame. The list is good only during the call.
struct KeyboardEvent : GameEvent<std::span<const KeyCode>, KEY_STATE> {
    static void Describe(Type<KeyboardEvent>& type) { DescribeChannel(type, "SticksControl.GameEvents.KeyboardEvent"); }
};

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
