/*
 * Turns SDL's window events into calls on `InputDevice`. `Report` picks the handler by event type,
 * and the left mouse button plays the part of finger 0. Touches go to `ReportTouch`, which
 * remembers in `_fingers` which number each SDL touch was given, from its press to its lift. A key
 * press can be told twice: by its place on the keyboard as a `KeyCode`, and by its symbol as an
 * `EditKey` for text fields. Positions pass through `ToScreen`, since SDL counts y downwards.
 */
#include "engine/system/window_input.h"

#include "engine/input/input.h"
#include "engine/system/screen.h"

namespace engine {
namespace {

constexpr int MOUSE_FINGER = 0;

/// Keys go by their place, so that the steering keys lie together under every layout.
KeyCode KeyAt(SDL_Scancode place) {
    // Counts on `KeyCode` running in SDL's order: C lies two after A in SDL, so it becomes
    // `KeyCode::A` + 2.
    const auto inRun = [place](SDL_Scancode first, KeyCode firstKey) {
        return static_cast<KeyCode>(static_cast<int>(firstKey) + (place - first));
    };
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return inRun(SDL_SCANCODE_A, KeyCode::A);
    // SDL puts 0 after 9, not before 1, so 0 is no part of this run and has its own case below.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return inRun(SDL_SCANCODE_1, KeyCode::DIGIT_1);
    if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12) return inRun(SDL_SCANCODE_F1, KeyCode::F1);
    switch (place) {
        case SDL_SCANCODE_0: return KeyCode::DIGIT_0;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::BACKSPACE;
        case SDL_SCANCODE_TAB: return KeyCode::TAB;
        case SDL_SCANCODE_RETURN: return KeyCode::RETURN;
        case SDL_SCANCODE_ESCAPE:
        // The back button of a phone acts as Escape.
        case SDL_SCANCODE_AC_BACK: return KeyCode::ESCAPE;
        case SDL_SCANCODE_SPACE: return KeyCode::SPACE;
        case SDL_SCANCODE_DELETE: return KeyCode::DELETE;
        case SDL_SCANCODE_UP: return KeyCode::UP_ARROW;
        case SDL_SCANCODE_DOWN: return KeyCode::DOWN_ARROW;
        case SDL_SCANCODE_RIGHT: return KeyCode::RIGHT_ARROW;
        case SDL_SCANCODE_LEFT: return KeyCode::LEFT_ARROW;
        case SDL_SCANCODE_HOME: return KeyCode::HOME;
        case SDL_SCANCODE_END: return KeyCode::END;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PAGE_UP;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PAGE_DOWN;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LEFT_SHIFT;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RIGHT_SHIFT;
        case SDL_SCANCODE_LCTRL: return KeyCode::LEFT_CONTROL;
        case SDL_SCANCODE_RCTRL: return KeyCode::RIGHT_CONTROL;
        case SDL_SCANCODE_LALT: return KeyCode::LEFT_ALT;
        case SDL_SCANCODE_RALT: return KeyCode::RIGHT_ALT;
        default: return KeyCode::NONE;
    }
}

// Goes by the symbol and not by the place, so that Ctrl+C is wherever the layout has its C. Empty
// for a key that edits nothing; plain characters arrive through SDL_TEXTINPUT instead.
std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
    if ((key.mod & KMOD_CTRL) && key.sym == SDLK_c) return EditKey::COPY;
    if ((key.mod & KMOD_CTRL) && key.sym == SDLK_v) return EditKey::PASTE;
    switch (key.sym) {
        case SDLK_BACKSPACE: return EditKey::BACKSPACE;
        case SDLK_DELETE: return EditKey::DELETE;
        case SDLK_LEFT: return EditKey::LEFT;
        case SDLK_RIGHT: return EditKey::RIGHT;
        case SDLK_HOME: return EditKey::HOME;
        case SDLK_END: return EditKey::END;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::SUBMIT;
        case SDLK_ESCAPE: return EditKey::CANCEL;
        default: return {};
    }
}

void ReportKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    // Repeats count here, so that a held Backspace goes on deleting. Releases do not.
    if (const std::optional<EditKey> edit = EditKeyOf(event.keysym); edit && pressed) InputDevice::TypeEditKey(*edit);
    const KeyCode key = KeyAt(event.keysym.scancode);
    // Repeats are left out here, so a held key is pressed once until its release.
    if (key != KeyCode::NONE && !event.repeat) (pressed ? InputDevice::PressKey : InputDevice::ReleaseKey)(key);
}

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(const Vec2& fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

}  // namespace

void WindowInput::Report(const SDL_Event& event, const Vec2& windowSize) {
    // A mouse position names a whole unit, so the half takes its middle: in a window 200 wide, 0
    // becomes 0.0025 and 199 becomes 0.9975.
    const auto mouseAt = [&](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / windowSize); };
    // `event` is a union, so the type must be checked before `button` is read.
    const bool isLeftButton =
        event.type >= SDL_MOUSEBUTTONDOWN && event.type <= SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_MOUSEMOTION: InputDevice::MoveFinger(MOUSE_FINGER, mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (isLeftButton) InputDevice::PressFinger(MOUSE_FINGER, mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isLeftButton) InputDevice::LiftFinger(MOUSE_FINGER, mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: InputDevice::Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ReportTouch(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: ReportKey(event.key); break;
        case SDL_TEXTINPUT: InputDevice::TypeText(event.text.text); break;
        default: break;
    }
}

void WindowInput::ReportTouch(const SDL_TouchFingerEvent& touch) {
    // SDL gives touches as fractions of the window already, so no window size is needed.
    const Vec2 position = ToScreen({touch.x, touch.y});
    if (touch.type == SDL_FINGERDOWN) {
        // The lowest free number: with 0 and 1 down and 0 lifted, the next touch is 0 again, while
        // the other stays 1.
        int finger = 0;
        while (std::ranges::any_of(_fingers, [finger](const auto& entry) { return entry.second == finger; })) ++finger;
        // If the id is still known, `try_emplace` keeps its old number and `finger` goes unused.
        InputDevice::PressFinger(_fingers.try_emplace(touch.fingerId, finger).first->second, position);
        return;
    }
    const auto known = _fingers.find(touch.fingerId);
    // A move or lift without a known press has no number to report, and is dropped.
    if (known == _fingers.end()) return;
    if (touch.type == SDL_FINGERMOTION) {
        InputDevice::MoveFinger(known->second, position);
    } else {
        InputDevice::LiftFinger(known->second, position);
        // Only after the lift, which still reads the entry. This frees the number for the next
        // touch.
        _fingers.erase(known);
    }
}

}  // namespace engine
