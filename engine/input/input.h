#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"
#include "engine/scene/event.h"

namespace engine {

/// One finger on the screen. The left mouse button is finger 0.
struct Finger {
    int index = 0;
    /// In pixels, from the bottom left.
    Vec2 position;
    Vec2 startPosition;
};

/// One thing that a finger did, as the device reported it.
struct PointerChange {
    /// `CANCEL` is a lift that the player did not make, so it must not click anything.
    enum class Kind { DOWN, MOVE, UP, CANCEL };

    Kind kind = Kind::DOWN;
    int finger = 0;
    Vec2 position;
};

/// What a text field is told besides characters. A held key repeats these.
enum class EditKey { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, SUBMIT, CANCEL, COPY, PASTE };

/// UTF-8 text, or an edit key.
using Typed = std::variant<std::string, EditKey>;

/// Fingers, keys and typing as they stand in this frame. `InputDevice` feeds it.
class Input {
public:
    /// Each finger gets one down, an update in every frame from its first to its last, and one up. They are
    /// raised at `FrameStep::FINGERS`, after the UI has seen the same changes.
    static Event<const Finger&>& FingerDown();
    static Event<const Finger&>& FingerUpdate();
    static Event<const Finger&>& FingerUp();

    /// The fingers that touch, oldest first, as far as the finger events have told.
    static std::span<const Finger> Fingers();
    /// This frame's changes in order, for the UI to read at `FrameStep::POINTERS`. A finger's changes always run
    /// down, moves, then up or cancel, and it never goes down again in the frame in which it was lifted.
    static std::span<const PointerChange> PointerChanges();
    /// Where the mouse is, or where a finger last was.
    static Vec2 PointerPosition();
    /// This frame's turn of the mouse wheel in notches; positive y is away from the player.
    static Vec2 ScrollDelta();

    /// The UI says so at `FrameStep::POINTERS`. It holds until said otherwise, or until that finger's up has been
    /// raised.
    static void SetOverUi(int finger, bool over);
    static bool IsOverUi(int finger);

    /// In this frame.
    static bool WasKeyPressed(KeyCode key);
    /// Also in the frame of the press, but not in that of the release. A key is never pressed and released in the
    /// same frame: the later change waits for the next.
    static bool IsKeyHeld(KeyCode key);
    static bool WasKeyReleased(KeyCode key);

    /// What was typed for this frame, in order.
    static std::span<const Typed> Typing();
    /// A text field asks for this while it is being edited, and the window then shows the on-screen keyboard. No key
    /// reads as held meanwhile, so that typing a name does not steer.
    static void SetTextEntry(bool active);
    static bool IsTextEntryActive();
};

/// How the window, a test or a scripted player reports to `Input`. What is reported up to and including
/// `FrameStep::WINDOW_EVENTS` shows in that frame. Reports that make no sense, such as lifting a finger that is not
/// down, are dropped. Losing focus lifts everything.
class InputDevice {
public:
    static void PressFinger(int finger, const Vec2& position);
    /// For a finger that is not down, such as a hovering mouse, this only moves `Input::PointerPosition`.
    static void MoveFinger(int finger, const Vec2& position);
    /// Without a position, where it is.
    static void LiftFinger(int finger, std::optional<Vec2> position = {});
    static void Scroll(const Vec2& notches);

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void TypeText(std::string text);
    static void TypeEditKey(EditKey key);

    /// Cancels every finger and releases every key.
    static void LiftEverything();
};

}  // namespace engine
