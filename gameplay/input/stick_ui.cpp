/*
 * Shows a stick's state on screen for one side. While active it listens to the three stick events:
 * a press fades it to the active alpha and moves it under the finger, a move places the base and
 * the knob, and a release fades it back and slides it to the resting place taken in OnCreated.
 * RestingRect works out the area at that resting place even while the stick is away from it.
 */
#include "gameplay/input/stick_ui.h"

#include <limits>

#include "engine/ui/canvas_scaler.h"
#include "gameplay/effects/tween_helper.h"

namespace gameplay {

void StickUI::Describe(Type<StickUI>& type) {
    type.Name("SticksControl.UI.StickUI")
        .Field("stickTr", &StickUI::stickTr)
        .Field("maxMove", &StickUI::maxMove, AtLeast{0, "a size cannot be negative"})
        .Field("inactiveAlpha", &StickUI::inactiveAlpha, AtLeast{0, "a share lies between 0 and 1"},
               AtMost{1, "a share lies between 0 and 1"})
        .Field("activeAlpha", &StickUI::activeAlpha, AtLeast{0, "a share lies between 0 and 1"},
               AtMost{1, "a share lies between 0 and 1"})
        .Field("side", &StickUI::side)
        .Sibling("canvasGroup", &StickUI::canvasGroup)
        .Inject("stickMoveEvent", &StickUI::stickMoveEvent)
        .Inject("stickDownEvent", &StickUI::stickDownEvent)
        .Inject("stickUpEvent", &StickUI::stickUpEvent)
        .Inject("_stickUIInitialized", &StickUI::_stickUIInitialized);
}

void StickUI::OnCreated() {
    initialPosition = GetRectTransform().AnchoredPosition();
    // StickController needs the scaler to turn its border margin into screen pixels.
    _stickUIInitialized->Trigger(GetSceneObject().GetComponentInParent<CanvasScaler>());
}

void StickUI::OnActivated() {
    stickMoveEvent->AddEventListener({this, &StickUI::OnMove});
    stickDownEvent->AddEventListener({this, &StickUI::OnDown});
    stickUpEvent->AddEventListener({this, &StickUI::OnUp});
    // It may have been hidden with a finger still on it.
    Tween::KillAll(canvasGroup);
    canvasGroup->SetAlpha(inactiveAlpha);
    stickTr->SetAnchoredPosition({});
    GetRectTransform().SetAnchoredPosition(initialPosition);
}

void StickUI::OnDeactivated() {
    stickMoveEvent->RemoveEventListener({this, &StickUI::OnMove});
    stickDownEvent->RemoveEventListener({this, &StickUI::OnDown});
    stickUpEvent->RemoveEventListener({this, &StickUI::OnUp});
}

void StickUI::OnDown(StickSide eventSide, Vec3 position) {
    if (eventSide != side) return;
    // A slide home from the last release would otherwise go on pulling the stick away from the
    // finger.
    _return.Kill();
    // The keyboard gives no position, and the stick would flick to the corner for a frame.
    if (position != Vec3()) GetTransform().SetPosition(position);
    FadeTo(*canvasGroup, activeAlpha, FADE_TIME);
}

void StickUI::OnMove(StickSide eventSide, Vec3 direction, Vec3 startPos, bool) {
    if (eventSide != side) return;
    GetTransform().SetPosition(startPos);
    // The ground direction's x and z become the knob's x and y: (0.6, 0, 0.8) with maxMove 100
    // gives (60, 80).
    stickTr->SetAnchoredPosition(Vec2(direction.x, direction.z) * maxMove);
}

void StickUI::OnUp(StickSide eventSide, bool) {
    if (eventSide != side) return;
    stickTr->SetAnchoredPosition({});
    FadeTo(*canvasGroup, inactiveAlpha, FADE_TIME);
    _return =
        Tween::On(GetRectTransform())
            .To(&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, initialPosition, FADE_TIME);
}

Rect StickUI::RestingRect() const {
    const RectTransform& rect = GetRectTransform();
    const Transform* parent = rect.GetTransform().Parent().Get();
    // Back from where the finger holds it by as far as it has gone, in its parent's units.
    const Vec2 back = initialPosition - rect.AnchoredPosition();
    // Subtracting the transformed origin drops the parent's position and keeps its rotation and
    // scale. With an unrotated parent scaled by 2, a way back of (10, 0) becomes a shift of (20,
    // 0).
    const Vec3 shift = parent ? parent->TransformPoint(Vec3(back, 0)) - parent->TransformPoint(Vec3(0)) : Vec3(back, 0);
    // The limits start inverted so that the first corner sets both.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rect.WorldCorners()) {
        low = glm::min(low, Vec2(corner + shift));
        high = glm::max(high, Vec2(corner + shift));
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace gameplay
