#include "core/toolkit/ui_extensions.h"

#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace core {

int VessorRectTrasformExtensions::CountCornersVisibleFrom(const Ref<RectTransform>& rect, const Ref<Camera>&) {
    if (!rect) return 0;
    const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
    return static_cast<int>(
        std::ranges::count_if(rect->WorldCorners(), [&](const Vec3& corner) { return screen.Contains(corner); }));
}

bool EventSystemExtensions::IsTouchOverUIObject() {
    return std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()), [](const Ref<SceneObject>& hit) {
        return hit->IsActiveSelf() && hit->GetComponent<Button>();
    });
}

void AdjustGridLayoutCellSize::Describe(Type<AdjustGridLayoutCellSize>& type) {
    type.Name("Tarvex.Tools.UI.AdjustGridLayoutCellSize")
        .Field("adjustBothAxis", &AdjustGridLayoutCellSize::adjustBothAxis)
        .Method("UpdateCellSize", &AdjustGridLayoutCellSize::UpdateCellSize);
}

void AdjustGridLayoutCellSize::LateUpdate() {
    if (!_grid) _grid = GetComponent<GridLayoutGroup>();
    if (!shouldUpdate || !_grid || _grid->Constraint() == GridConstraint::FLEXIBLE) return;

    const Axis fixedAxis = _grid->Constraint() == GridConstraint::FIXED_COLUMN_COUNT ? HORIZONTAL : VERTICAL;
    const int fixedCount = _grid->ConstraintCount();
    Vec2 counts(std::max((GetTransform().ChildCount() + fixedCount - 1) / fixedCount, 1));
    counts[fixedAxis] = static_cast<float>(fixedCount);

    RectTransform& rect = RectTransform::Of(*this);
    const Vec2 ratio = (rect.Size() - _grid->Spacing() * (counts - 1.0f)) / (_grid->CellSize() * counts);
    const float factor = adjustBothAxis ? std::min(ratio.x, ratio.y) : ratio[fixedAxis];
    // Cells that shrank to nothing while there was no room could never grow back.
    if (!std::isfinite(factor) || factor <= 0) return;

    if (!Approximately(factor, 1.0f)) _grid->SetCellSize(_grid->CellSize() * factor);
    Layout::RebuildNow(rect);
}

void AdaptDpiDragThreshold::Describe(Type<AdaptDpiDragThreshold>& type) {
    type.Name("Tarvex.Tools.Class.AdaptDpiDragThreshold")
        .Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi)
        .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag);
}

void AdaptDpiDragThreshold::OnCreated() {
    const Ref<EventSystem> events = GetComponent<EventSystem>();
    Require(events, "EventSystem");
    events->SetPixelDragThreshold(RoundToInt(referencePixelDrag * Screen::Dpi() / static_cast<float>(referenceDpi)));
}

void UIRotator::Describe(Type<UIRotator>& type) {
    type.Name("Tarvex.Tools.UI.UIRotator").Field("rotationSpeed", &UIRotator::rotationSpeed);
}

void UIRotator::Update() {
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + rotationSpeed * Time::Delta());
}

}  // namespace core
