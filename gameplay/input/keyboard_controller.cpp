/*
 * Turns key lists from the keyboard channel into stick events for one side. OnLoaded subscribes
 * the handler, which then gets one call for each non-empty list of pressed, held or released keys.
 * Held keys add up to a direction, while presses and releases keep a count that tells when the
 * last mapped key is up.
 */
#include "gameplay/input/keyboard_controller.h"

#include <array>

#include "engine/system/screen.h"

namespace gameplay {

void Describe(EnumType<KeyboardController::Direction>& type) {
    using Direction = KeyboardController::Direction;
    type.Name("SticksControl.Keyboard.KeyboardController+Direction")
        .Value("UP", Direction::UP)
        .Value("DOWN", Direction::DOWN)
        .Value("LEFT", Direction::LEFT)
        .Value("RIGHT", Direction::RIGHT);
}

void KeyboardController::InputToDirection::Describe(Type<InputToDirection>& type) {
    type.Name("SticksControl.Keyboard.KeyboardController+InputToDirection")
        .Field("keyCode", &InputToDirection::keyCode)
        .Field("direction", &InputToDirection::direction);
}

void KeyboardController::Describe(Type<KeyboardController>& type) {
    type.Name("SticksControl.Keyboard.KeyboardController")
        .Field("_inputs", &KeyboardController::_inputs)
        .Field("stickSide", &KeyboardController::stickSide)
        .Inject("stickMoveEvent", &KeyboardController::stickMoveEvent)
        .Inject("stickUpEvent", &KeyboardController::stickUpEvent)
        .Inject("stickDownEvent", &KeyboardController::stickDownEvent)
        .Inject("_keyboardEvent", &KeyboardController::_keyboardEvent);
}

void KeyboardController::OnLoaded() {
    _keyboardEvent->AddEventListener({this, &KeyboardController::KeyboardEventHandler});
}

void KeyboardController::KeyboardEventHandler(std::span<const KeyCode> keys, KEY_STATE state) {
    // Indexed by Direction, so the entries must keep the enum's order: UP is +z, DOWN -z, LEFT -x,
    // RIGHT +x.
    static constexpr std::array<Vec3, 4> ON_GROUND{Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(1, 0, 0)};
    Vec3 sum;
    for (const KeyCode key : keys) {
        const auto input = std::ranges::find(_inputs.rbegin(), _inputs.rend(), key, &InputToDirection::keyCode);
        // Unmapped keys are skipped here, before they could change the count.
        if (input == _inputs.rend()) continue;
        if (state == KEY_STATE::HOLD) {
            sum += ON_GROUND[static_cast<std::size_t>(input->direction)];
        } else if (state == KEY_STATE::DOWN) {
            if (keys.size() == 1) stickDownEvent->Trigger(stickSide, {});
            ++_keysDownCount;
        } else {
            // A release whose press was never reported must not leave the count below zero for good.
            _keysDownCount = std::max(_keysDownCount - 1, 0);
            if (_keysDownCount == 0) stickUpEvent->Trigger(stickSide, false);
        }
    }
    // Opposite keys cancel to zero and raise no move. Up and right give (1, 0, 1), which is scaled
    // to about (0.71, 0, 0.71) so that a diagonal is no stronger than a straight push.
    if (sum != Vec3()) stickMoveEvent->Trigger(stickSide, Normalized(sum), StartInputPos(), true);
}

Vec3 KeyboardController::StartInputPos() const {
    // On a 1920 by 1080 screen the left stick's centre is (480, 270).
    const float across = stickSide == StickSide::LEFT ? 0.25f : stickSide == StickSide::RIGHT ? 0.75f : 0.5f;
    return {Screen::Size() * Vec2(across, 0.25f), 0};
}

}  // namespace gameplay
