/*
 * Sorts the keys of a frame into pressed, held and released lists and sends each on the keyboard
 * channel. A key goes into at most one list.
 */
#include "gameplay/input/keyboard_input_controller.h"

#include <array>

#include "engine/input/input.h"
#include "gameplay/input/keyboard_controller.h"

namespace gameplay {

namespace {

struct KeyList {
    std::array<KeyCode, KeyboardInputController::MAX_KEYS_TO_SEND> keys{};
    std::size_t count = 0;

    bool TryAdd(KeyCode key) {
        if (count == keys.size()) return false;
        keys[count++] = key;
        return true;
    }
    void Send(const KeyboardEvent& channel, KEY_STATE state) const {
        // An empty list is not sent, so listeners get at least one key from here.
        if (count > 0) channel.Trigger({keys.data(), count}, state);
    }
};

}  // namespace

void KeyboardInputController::Describe(Type<KeyboardInputController>& type) {
    type.Name("SticksControl.Controller.KeyboardInputController")
        .Inject("_keyboardEvent", &KeyboardInputController::_keyboardEvent)
        .Inject("_keyboardController", &KeyboardInputController::_keyboardController);
}

void KeyboardInputController::Update() {
    KeyList pressed;
    KeyList held;
    KeyList released;
    for (int code = 0; code < KEY_CODE_COUNT; ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (Input::WasKeyPressed(key) && pressed.TryAdd(key)) continue;
        if (Input::IsKeyHeld(key) && held.TryAdd(key)) continue;
        if (Input::WasKeyReleased(key)) released.TryAdd(key);
    }
    // Presses go out before releases. When one mapped key replaces another in the same frame,
    // KeyboardController's count goes 1, 2, 1 and the stick stays down; the other order would
    // reach 0 and raise a stick up.
    pressed.Send(*_keyboardEvent, KEY_STATE::DOWN);
    held.Send(*_keyboardEvent, KEY_STATE::HOLD);
    released.Send(*_keyboardEvent, KEY_STATE::UP);
}

}  // namespace gameplay
