#include "core/toolkit/adjust_grid_layout_cell_size.h"

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace core {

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

}  // namespace core
