#pragma once

#include "engine/input/input.h"
#include "gameplay/input/stick_events.h"

namespace engine {
class CanvasScaler;
}

namespace gameplay {

struct StickUIInitialized;

/// A floating stick: it appears where a finger lands, and turns that finger's drag into the stick channels' events.
class StickController : public DataAsset {
public:
    static constexpr int NO_FINGER_INDEX = -1000;

    static void Describe(Type<StickController>& type);

    /// It hears the fingers from the one call to the other.
    void Init();
    void Destroy();

    StickSide GetStickSide() const { return _stickSide; }

private:
    void TouchOnFingerDown(const Finger& finger);
    void TouchOnFingerUpdate(const Finger& finger);
    void TouchOnFingerUp(const Finger& finger);
    void StickUIinitializedHandler(Ref<CanvasScaler> scaler) { _scaler = scaler; }
    bool Moved(const Finger& finger) const;
    bool IsOverUI(int index) const;
    float ScaledBorderDeadZone() const;

    StickSide _stickSide = StickSide::LEFT;
    /// Pixels from the centre to full deflection. The deflection grows with the square of the distance.
    float _maxMove = 200;
    /// Reference pixels that a following centre keeps from the screen's edges.
    float _bordersDeadZone = 220;
    /// Pixels from which a touch is a drag and no tap.
    float _startMoveDistance = 30;
    /// The centre follows a finger that goes beyond `_maxMove`.
    bool _followFinger = false;
    /// A touch that starts on the UI is not the stick's.
    bool _uiBlocksInputs = true;
    Ref<StickMoveEvent> _stickMoveEvent;
    Ref<StickUpEvent> _stickUpEvent;
    Ref<StickDownEvent> _stickDownEvent;
    Ref<StickUIInitialized> _stickUIInitialized;

    Vec2 _startPos;
    int _inputIndex = NO_FINGER_INDEX;
    Ref<CanvasScaler> _scaler;
};

}  // namespace gameplay
