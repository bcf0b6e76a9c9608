#pragma once

#include "engine/math/rect.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/input/stick_events.h"

namespace engine {
class CanvasScaler;
}

namespace gameplay {

/// A stick's drawing has appeared on the canvas of that scaler.
struct StickUIInitialized : GameEvent<Ref<CanvasScaler>> {
    static void Describe(Type<StickUIInitialized>& type) {
        DescribeChannel(type, "SticksControl.GameEvents.StickUIInitialized");
    }
};

/// Draws a stick: faint where it rests, and under the finger while it is held.
class StickUI : public UIComponent {
public:
    static constexpr float FADE_TIME = 0.1f;

    static void Describe(Type<StickUI>& type);

    /// Where its ring lies on the screen while it rests, in pixels, wherever a finger holds it now.
    Rect RestingRect() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnDown(StickSide eventSide, Vec3 position);
    void OnMove(StickSide eventSide, Vec3 direction, Vec3 startPos, bool moved);
    void OnUp(StickSide eventSide, bool moved);

    /// The knob.
    Ref<RectTransform> stickTr;
    /// The knob's travel at full deflection, in canvas units.
    float maxMove = 200;
    float inactiveAlpha = 0.2f;
    float activeAlpha = 0.8f;
    StickSide side = StickSide::LEFT;
    Ref<CanvasGroup> canvasGroup;
    Ref<StickMoveEvent> stickMoveEvent;
    Ref<StickDownEvent> stickDownEvent;
    Ref<StickUpEvent> stickUpEvent;
    Ref<StickUIInitialized> _stickUIInitialized;

    /// From its anchors, so that it holds when the window is resized.
    Vec2 initialPosition;
    Tween _return;
};

}  // namespace gameplay
