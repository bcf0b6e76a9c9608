/*
 * Keeps the touch state that controls share and works out their look from it on request, without
 * writing to any graphic. Pointer events go through SetTouch, which also notes when a press ended,
 * and CurrentLook fades from that moment. While active, the control is entered in the roles of its
 * own rectangle.
 */
#include "engine/ui/selectable.h"

#include "engine/system/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Halfway through, at 0.06 seconds, a pressedScale of 0.9 shows as 0.95.
constexpr float RELEASE_SECONDS = 0.12f;

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Name("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedScale", &Selectable::pressedScale)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

// Walks from the control itself up to the root, and one locked group on the way is enough to
// refuse.
bool Selectable::AcceptsInput() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (Transform* node = &GetTransform(); node; node = node->Parent().Get()) {
        const RectTransform* rect = RectTransform::From(*node);
        if (rect && rect->GetRoles().group && !rect->GetRoles().group->Interactable()) return false;
    }
    return true;
}

Ref<Graphic> Selectable::TargetGraphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

Selectable::Look Selectable::CurrentLook() const {
    if (!interactable) return {disabledColor, 1};
    // It sinks at once and rises slowly, so that the shortest tap shows.
    const float depth = IsPressed() ? 1 : 1 - Clamp01((Time::UnscaledNow() - _releasedAt) / RELEASE_SECONDS);
    return {Lerp(Color::White(), pressedColor, depth), Lerp(1.0f, pressedScale, depth)};
}

// A touch that starts while the control is locked is not held, so unlocking it under the finger
// does not make it look pressed.
void Selectable::OnPointerDown(const PointerEvent&) { SetTouch(AcceptsInput(), true); }

void Selectable::OnPointerUp(const PointerEvent&) { SetTouch(false, _inside); }

// A held finger that slides off releases the look, and one that comes back presses it again.
void Selectable::OnPointerEnter(const PointerEvent&) { SetTouch(_held, true); }

void Selectable::OnPointerExit(const PointerEvent&) { SetTouch(_held, false); }

void Selectable::SetTouch(bool held, bool inside) {
    // Has to come before the fields change, because it asks whether the control was pressed until
    // now.
    if (IsPressed()) _releasedAt = Time::UnscaledNow();
    _held = held;
    _inside = inside;
}

void Selectable::OnActivated() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->GetRoles().control = this;
}

void Selectable::OnDeactivated() {
    // Ends any press here, so the control does not come back looking held.
    SetTouch(false, false);
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->GetRoles().control = nullptr;
}

}  // namespace engine
