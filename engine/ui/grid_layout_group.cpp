/*
 * Arranges the active children in a grid of equal cells, filling each row before the next.
 * `ColumnsAndRows` settles the shape of the grid, and both `Measure` and `Arrange` go through it,
 * so the size a grid asks for and the size it fills agree. The flexible mode derives its columns
 * from the present width, so the width has to be final before heights are measured or arranged.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Describe(EnumType<GridConstraint>& type) {
    type.Name("GridConstraint")
        .Value("FLEXIBLE", GridConstraint::FLEXIBLE)
        .Value("FIXED_COLUMN_COUNT", GridConstraint::FIXED_COLUMN_COUNT)
        .Value("FIXED_ROW_COUNT", GridConstraint::FIXED_ROW_COUNT);
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Name("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount, AtLeast{0, "a count cannot be negative"});
}

void GridLayoutGroup::SetCellSize(const Vec2& value) {
    if (value == cellSize) return;
    cellSize = value;
    MarkDirty();
}

// A fixed row count is an upper bound: 5 items in 4 rows need 2 columns, and 2 columns then fill
// just 3 rows.
glm::ivec2 GridLayoutGroup::ColumnsAndRows(int items) const {
    if (items == 0) return {0, 0};
    // Division rounded up, for at least one item: 7 items at 3 each make 3 lines.
    const auto linesOf = [items](int each) { return (items - 1) / each + 1; };
    int columns = ConstraintCount();
    if (constraint == GridConstraint::FIXED_ROW_COUNT) {
        columns = linesOf(ConstraintCount());
    } else if (constraint == GridConstraint::FLEXIBLE) {
        // One spacing is added because n columns have n - 1 gaps. With 320 of inner width, cells
        // of 100 and a spacing of 10, 330 / 110 gives 3 columns. The small addend keeps a rounding
        // error from losing the last one.
        const float room = GetRectTransform().Size().x - padding.Total().x + spacing.x;
        columns = std::max(FloorToInt(room / (cellSize.x + spacing.x) + 1e-3f), 1);
    }
    // Columns that no item reaches are not counted, or they would shift a centred or right-aligned
    // grid.
    return {std::min(columns, items), linesOf(columns)};
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
    return cells > 0 ? cells * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

LayoutSize GridLayoutGroup::Measure(Axis axis) const {
    const int items = static_cast<int>(Items().size());
    const float border = padding.Total()[axis];
    // The width is still open here, so it cannot decide the columns. The grid can do with one and
    // prefers a roughly square shape: 7 items ask for 3 columns. An empty grid still asks for one
    // cell.
    if (axis == HORIZONTAL && constraint == GridConstraint::FLEXIBLE) {
        return {border + Extent(axis, 1), border + Extent(axis, std::max(CeilToInt(std::sqrt(items)), 1)), 0};
    }
    const float length = border + Extent(axis, ColumnsAndRows(items)[axis]);
    return {length, length, 0};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const glm::ivec2 cells = ColumnsAndRows(count);
    const float start = AlignedStart(axis, Extent(axis, cells[axis]));
    // An empty grid has zero columns, but then the loop does not run and nothing is divided by
    // them.
    for (int i = 0; i < count; ++i) {
        const int cell = axis == HORIZONTAL ? i % cells.x : i / cells.x;
        PlaceItem(*items[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace engine
