/*
 * Declares the grid and the rule that limits its columns or rows; the layout pass calls `Measure`
 * and `Arrange` once the inherited activation code has registered the group.
 */
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

enum class GridConstraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };
void Describe(EnumType<GridConstraint>& type);

/// Cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    const Vec2& CellSize() const { return cellSize; }
    void SetCellSize(const Vec2& value);
    const Vec2& Spacing() const { return spacing; }
    GridConstraint Constraint() const { return constraint; }
    // At least 1, although the field accepts 0, because the item count is divided by it.
    int ConstraintCount() const { return std::max(constraintCount, 1); }

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    glm::ivec2 ColumnsAndRows(int items) const;
    float Extent(Axis axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::FLEXIBLE;
    // Columns or rows, depending on `constraint`; it has no effect while that is `FLEXIBLE`.
    int constraintCount = 2;
};

}  // namespace engine
