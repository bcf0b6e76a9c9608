/*
 * Turns wished-for directions and button presses into touches of one simulated finger. `_on`
 * records what the finger holds: a drag first presses a spot that the UI leaves free, and moves
 * from the next call on. Stick events feed back the centre and correct the reach that those moves
 * use.
 */
#include "tools/playtest/thumb.h"

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scripted_finger.h"

namespace playtest {

namespace {

constexpr int FINGER = 0;

std::optional<Vec2> FreePlaceOnScreen() {
    for (const Vec2& share : {Vec2(0.5f, 0.35f), Vec2(0.3f, 0.5f), Vec2(0.7f, 0.5f), Vec2(0.5f, 0.75f)}) {
        if (!EventSystem::Raycast(share * Screen::Size())) return share * Screen::Size();
    }
    return std::nullopt;
}

}  // namespace

Thumb::Thumb() { Content::Injected<StickMoveEvent>()->AddEventListener({this, &Thumb::OnStickMoved}); }

void Thumb::Drag(const Vec2& onScreen) {
    if (_on == On::STICK) {
        InputDevice::MoveFinger(FINGER, _stickCenter + Normalized(onScreen) * _reach);
    } else if (_on == On::BUTTON) {
        // Only lets go of the button; the next call takes hold of the stick.
        Lift();
    } else if (const std::optional<Vec2> place = FreePlaceOnScreen()) {
        _on = On::STICK;
        _stickCenter = *place;
        InputDevice::PressFinger(FINGER, _stickCenter);
    }
}

void Thumb::OnStickMoved(StickSide, Vec3 direction, Vec3 center, bool moved) {
    _stickCenter = center;
    // The root corrects part of the shortfall at a time: at a deflection of 0.25, a reach of 20
    // becomes about 40, not 79.
    if (moved && Length(direction) < 0.97f) _reach /= std::sqrt(Length(direction) / 0.99f);
}

bool Thumb::Press(const Ref<SceneObject>& element) {
    if (_on != On::NOTHING || !element || !ScriptedFinger(FINGER).Press(element)) return false;
    _on = On::BUTTON;
    return true;
}

bool Thumb::Tap(const Ref<SceneObject>& element) {
    if (!Press(element)) return false;
    Lift();
    return true;
}

void Thumb::Lift() {
    if (std::exchange(_on, On::NOTHING) != On::NOTHING) InputDevice::LiftFinger(FINGER);
}

}  // namespace playtest
