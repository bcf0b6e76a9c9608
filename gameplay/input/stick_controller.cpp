/*
 * Follows one finger at a time and raises stick down, move and up events for it. A landing finger
 * claims the stick by storing its index and start position; updates and the lift are then taken
 * only from that index, and the lift frees the stick. Init and Destroy add and remove the same
 * four listeners, so they must be called in pairs. The UI supplies the canvas scaler through its
 * own event, and until then the border margin is zero.
 */
#include "gameplay/input/stick_controller.h"

#include "engine/system/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "gameplay/input/stick_ui.h"

namespace gameplay {

void StickController::Describe(Type<StickController>& type) {
    type.Name("SticksControl.Stick.StickController")
        .Mark(Dependency{})
        .Field("_stickSide", &StickController::_stickSide)
        .Field("_maxMove", &StickController::_maxMove, AtLeast{0, "a size cannot be negative"})
        .Field("_bordersDeadZone", &StickController::_bordersDeadZone, AtLeast{0, "a size cannot be negative"})
        .Field("_startMoveDistance", &StickController::_startMoveDistance, AtLeast{0, "a reach cannot be negative"})
        .Field("_followFinger", &StickController::_followFinger)
        .Field("_uiBlocksInputs", &StickController::_uiBlocksInputs)
        .Inject("_stickMoveEvent", &StickController::_stickMoveEvent)
        .Inject("_stickUpEvent", &StickController::_stickUpEvent)
        .Inject("_stickDownEvent", &StickController::_stickDownEvent)
        .Inject("_stickUIInitialized", &StickController::_stickUIInitialized);
}

void StickController::Init() {
    Input::FingerUpdate().AddListener({this, &StickController::TouchOnFingerUpdate});
    Input::FingerUp().AddListener({this, &StickController::TouchOnFingerUp});
    Input::FingerDown().AddListener({this, &StickController::TouchOnFingerDown});
    _stickUIInitialized->AddEventListener({this, &StickController::StickUIinitializedHandler});
}

void StickController::Destroy() {
    Input::FingerUpdate().RemoveListener({this, &StickController::TouchOnFingerUpdate});
    Input::FingerUp().RemoveListener({this, &StickController::TouchOnFingerUp});
    Input::FingerDown().RemoveListener({this, &StickController::TouchOnFingerDown});
    _stickUIInitialized->RemoveEventListener({this, &StickController::StickUIinitializedHandler});
    // The lift of a finger that is still down would never be heard.
    _inputIndex = NO_FINGER_INDEX;
}

void StickController::TouchOnFingerDown(const Finger& finger) {
    if (IsOverUI(finger.index) || _inputIndex != NO_FINGER_INDEX) return;
    const StickSide touched = finger.position.x < Screen::Size().x / 2 ? StickSide::LEFT : StickSide::RIGHT;
    if (_stickSide != StickSide::ALL_SCREEN && _stickSide != touched) return;
    _startPos = finger.position;
    _inputIndex = finger.index;
    // The configured side is sent, not the touched half, so an ALL_SCREEN stick is heard by
    // listeners set to ALL_SCREEN.
    _stickDownEvent->Trigger(_stickSide, Vec3(_startPos, 0));
}

void StickController::TouchOnFingerUpdate(const Finger& finger) {
    if (finger.index != _inputIndex) return;
    const Vec2 drag = finger.position - _startPos;
    if (_followFinger && Length(drag) > _maxMove) {
        const float margin = ScaledBorderDeadZone();
        // The centre is placed _maxMove behind the finger: at 200, a finger 300 pixels away pulls
        // it 100 pixels along. Near an edge the clamp can leave it farther away.
        const Vec2 center = finger.position - Normalized(drag) * _maxMove;
        _startPos = {Clamp(center.x, margin, Screen::Size().x - margin),
                     Clamp(center.y, margin, Screen::Size().y - margin)};
    }
    // With _maxMove at 200, a drag of 100 gives 10000 / 40000, a deflection of 0.25. From 200 on
    // it stays at 1.
    const Vec2 deflection = Normalized(drag) * Clamp01(SqrLength(drag) / (_maxMove * _maxMove));
    _stickMoveEvent->Trigger(_stickSide, Vec3(deflection.x, 0, deflection.y), Vec3(_startPos, 0), Moved(finger));
}

void StickController::TouchOnFingerUp(const Finger& finger) {
    if (finger.index != _inputIndex) return;
    _inputIndex = NO_FINGER_INDEX;
    _stickUpEvent->Trigger(_stickSide, Moved(finger));
}

bool StickController::Moved(const Finger& finger) const {
    // An offset of (18, 24) is exactly 30 long and already counts as a drag at a reach of 30.
    return SqrLength(finger.position - _startPos) >= _startMoveDistance * _startMoveDistance;
}

bool StickController::IsOverUI(int index) const { return _uiBlocksInputs && EventSystem::IsPointerOverUI(index); }

// Converts reference pixels to screen pixels by width: 220 at a reference width of 1920 is 110 on
// a screen 960 wide.
float StickController::ScaledBorderDeadZone() const {
    // Worked out each time, since a window can be resized.
    return _scaler ? _bordersDeadZone * Screen::Size().x / _scaler->ReferenceResolution().x : 0;
}

}  // namespace gameplay
