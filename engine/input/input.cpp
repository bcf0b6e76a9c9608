/*
 * Holds what the device reports until a frame starts, then shows it as that frame's keys, fingers,
 * scroll and typing. Key and finger reports are queued, and BeginFrame moves over only as much as
 * one frame can show without losing a press or a lift; the rest stays queued in order. RaiseEvents
 * later walks the pointer changes that BeginFrame picked and raises the finger events from them,
 * so BeginFrame has to run first. The static methods of Input and InputDevice share one
 * InputState, reached through State().
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/engine.h"

namespace engine {
namespace {

using Kind = PointerChange::Kind;
using KeySet = std::bitset<KEY_CODE_COUNT>;

std::size_t Bit(KeyCode key) { return static_cast<std::size_t>(key); }

bool Lifts(const PointerChange& change) { return change.kind == Kind::UP || change.kind == Kind::CANCEL; }

/// Turns what the device reports about keys into what each frame sees.
class Keyboard {
public:
    void Report(KeyCode key, bool down) {
        // A report that agrees with the last one is dropped, such as the repeats of a held key.
        // This is what makes a key's queued entries alternate, so that BeginFrame can flip the key
        // without storing a direction.
        if (key == KeyCode::NONE || _reported.test(Bit(key)) == down) return;
        _reported.set(Bit(key), down);
        _waiting.push_back(key);
    }

    void ReleaseAll() {
        // Goes through Report, so only keys that are down get an entry, and they read as held
        // until a later BeginFrame takes it.
        for (int code = 0; code < KEY_CODE_COUNT; ++code) Report(static_cast<KeyCode>(code), false);
    }

    // Lets each key change once per frame. Press, release and press of one key before a frame show
    // as held, not held and held over three frames, while the entries of other keys are not
    // delayed.
    void BeginFrame() {
        _changed.reset();
        std::erase_if(_waiting, [this](KeyCode key) {
            if (_changed.test(Bit(key))) return false;
            _changed.set(Bit(key));
            _held.flip(Bit(key));
            return true;
        });
    }

    bool IsHeld(KeyCode key) const { return _held.test(Bit(key)); }
    bool HasChanged(KeyCode key) const { return _changed.test(Bit(key)); }

private:
    // The device's latest word, which can be ahead of what the frame sees in _held.
    KeySet _reported;
    /// Each entry is one press or release, and a key's entries alternate.
    std::vector<KeyCode> _waiting;
    KeySet _held;
    KeySet _changed;
};

/// Turns what the device reports about fingers into each frame's changes and events.
class TouchScreen {
public:
    void Report(Kind kind, int index, std::optional<Vec2> position) {
        const auto finger = Find(_reported, index);
        const bool isDown = finger != _reported.end();
        // Drops a DOWN for a finger that is down, and anything else for one that is not. Past this
        // line a change other than DOWN has a valid finger to take its position from; a DOWN must
        // bring its own position.
        if (isDown == (kind == Kind::DOWN)) return;

        const PointerChange change{kind, index, position ? *position : finger->position};
        _waiting.push_back(change);
        if (kind == Kind::DOWN) {
            _reported.push_back({index, change.position, change.position});
        } else if (kind == Kind::MOVE) {
            finger->position = change.position;
        } else {
            _reported.erase(finger);
        }
    }

    // Each CANCEL removes the front finger from _reported, which ends the loop. The cancels
    // themselves wait in the queue like other changes.
    void CancelAll() {
        while (!_reported.empty()) Report(Kind::CANCEL, _reported.front().index, {});
    }

    void BeginFrame() {
        changes.clear();
        for (const PointerChange& change : _waiting) {
            const auto liftsIt = [&](const PointerChange& seen) { return seen.finger == change.finger && Lifts(seen); };
            // Stops at the first finger that would go down again after a lift in this frame. Given
            // down 0, up 0, down 0, move 1, the first two are taken and the last two wait: finger
            // 1 waits too, so that the order across fingers is kept.
            if (change.kind == Kind::DOWN && std::ranges::any_of(changes, liftsIt)) break;
            changes.push_back(change);
        }
        _waiting.erase(_waiting.begin(), _waiting.begin() + std::ssize(changes));
    }

    // A move only stores the position, so several moves in a frame give one update. A finger that
    // goes down and up within one frame still gets down, update and up. Listeners that report new
    // input add to _waiting, not to the list walked here.
    void RaiseEvents() {
        for (const PointerChange& change : changes) {
            if (change.kind == Kind::DOWN) {
                fingers.push_back({change.finger, change.position, change.position});
                down.InvokeGuarded("Finger down", fingers.back());
                continue;
            }
            // The finger is found because its DOWN came earlier in the queue and put it into the
            // list.
            const auto finger = Find(fingers, change.finger);
            finger->position = change.position;
            if (!Lifts(change)) continue;

            // Copied because erasing ends the iterator, and the up event comes after the finger
            // has left Fingers().
            const Finger lifted = *finger;
            update.InvokeGuarded("Finger update", lifted);
            fingers.erase(finger);
            up.InvokeGuarded("Finger up", lifted);
            // Cleared after the up event, so that its listeners can still ask whether the finger
            // was over the UI.
            std::erase(overUi, lifted.index);
        }
        for (const Finger& finger : fingers) update.InvokeGuarded("Finger update", finger);
    }

    Event<const Finger&> down;
    Event<const Finger&> update;
    Event<const Finger&> up;
    std::vector<Finger> fingers;
    std::vector<PointerChange> changes;
    std::vector<int> overUi;

private:
    static std::vector<Finger>::iterator Find(std::vector<Finger>& among, int index) {
        return std::ranges::find(among, index, &Finger::index);
    }

    std::vector<Finger> _reported;
    std::vector<PointerChange> _waiting;
};

/// What needs no bookkeeping: it is gathered between frames, and shown for one.
struct Gathered {
    Vec2 pointerPosition;
    Vec2 scroll;
    std::vector<Typed> typing;
};

class InputState : public Object {
public:
    InputState() {
        Engine& engine = Engine::Current();
        engine.At(FrameStep::FINISHED_WORK, {this, &InputState::BeginFrame});
        engine.At(FrameStep::FINGERS, {this, [](InputState& self) { self.touch.RaiseEvents(); }});
        engine.focusChanged.AddListener([](bool focused) {
            if (!focused) InputDevice::LiftEverything();
        });
    }

    Keyboard keyboard;
    TouchScreen touch;
    Gathered shown;
    // Reports write here and Input reads `shown`, so the values do not change in the middle of a
    // frame.
    Gathered next;
    bool textEntry = false;

private:
    void BeginFrame() {
        keyboard.BeginFrame();
        touch.BeginFrame();
        // Scroll and typing start empty again, but the pointer stays where it was. The new value
        // is built before the exchange, so it still reads the old position.
        shown = std::exchange(next, {.pointerPosition = next.pointerPosition});
    }
};

InputState& State() { return Engine::Slot<InputState>(); }

void ReportFinger(Kind kind, int finger, std::optional<Vec2> position) {
    // Set even when the touch report is then dropped. The position is not queued, so it can be
    // ahead of finger changes that wait for a later frame.
    if (position) State().next.pointerPosition = *position;
    State().touch.Report(kind, finger, position);
}

}  // namespace

Event<const Finger&>& Input::FingerDown() { return State().touch.down; }
Event<const Finger&>& Input::FingerUpdate() { return State().touch.update; }
Event<const Finger&>& Input::FingerUp() { return State().touch.up; }
std::span<const Finger> Input::Fingers() { return State().touch.fingers; }
std::span<const PointerChange> Input::PointerChanges() { return State().touch.changes; }
Vec2 Input::PointerPosition() { return State().shown.pointerPosition; }
Vec2 Input::ScrollDelta() { return State().shown.scroll; }

void Input::SetOverUi(int finger, bool over) {
    // Removed first, so that a finger is listed at most once however often this is called.
    std::erase(State().touch.overUi, finger);
    if (over) State().touch.overUi.push_back(finger);
}

bool Input::IsOverUi(int finger) { return std::ranges::count(State().touch.overUi, finger) > 0; }

// A key changes at most once per frame, so changed and held now means pressed, and changed and not
// held means released.
bool Input::WasKeyPressed(KeyCode key) { return State().keyboard.HasChanged(key) && IsKeyHeld(key); }
bool Input::IsKeyHeld(KeyCode key) { return State().keyboard.IsHeld(key); }
bool Input::WasKeyReleased(KeyCode key) { return State().keyboard.HasChanged(key) && !IsKeyHeld(key); }

std::span<const Typed> Input::Typing() { return State().shown.typing; }

void Input::SetTextEntry(bool active) {
    State().textEntry = active;
    // Keys that are down would otherwise stay held, as PressKey ignores new presses but nothing
    // else lets go of the old ones.
    if (active) State().keyboard.ReleaseAll();
}

bool Input::IsTextEntryActive() { return State().textEntry; }

void InputDevice::PressFinger(int finger, const Vec2& position) { ReportFinger(Kind::DOWN, finger, position); }
void InputDevice::MoveFinger(int finger, const Vec2& position) { ReportFinger(Kind::MOVE, finger, position); }
void InputDevice::LiftFinger(int finger, std::optional<Vec2> position) { ReportFinger(Kind::UP, finger, position); }
void InputDevice::Scroll(const Vec2& notches) { State().next.scroll += notches; }

void InputDevice::PressKey(KeyCode key) {
    if (!State().textEntry) State().keyboard.Report(key, true);
}

void InputDevice::ReleaseKey(KeyCode key) { State().keyboard.Report(key, false); }
void InputDevice::TypeText(std::string text) { State().next.typing.emplace_back(std::move(text)); }
void InputDevice::TypeEditKey(EditKey key) { State().next.typing.emplace_back(key); }

void InputDevice::LiftEverything() {
    State().touch.CancelAll();
    State().keyboard.ReleaseAll();
}

}  // namespace engine
