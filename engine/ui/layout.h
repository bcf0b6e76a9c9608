#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

/// What a rectangle asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the space that is left over.
    float flexible = 0;
};

/// Runs layout groups and fitters: late in a frame, and only where something has changed.
class Layout {
public:
    static void MarkDirty(RectTransform& rect);
    /// Lays out the rectangle and everything below it before returning.
    static void RebuildNow(RectTransform& rect);
    /// Does at once all that is due.
    static void Flush();
    /// From its `LayoutElement`, else its layout group, else its graphic.
    static LayoutSize Measure(const RectTransform& rect, Axis axis);
};

/// A component whose fields bear on layout.
class LayoutComponent : public UIComponent {
public:
    void OnFieldChanged() override { MarkDirty(); }

protected:
    void OnActivated() override { MarkDirty(); }
    void OnDeactivated() override { MarkDirty(); }
    void MarkDirty() const;
};

/// Overrides what its rectangle asks of a layout. A negative number leaves that wish as it is.
class LayoutElement : public LayoutComponent {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoresLayout() const { return ignoreLayout; }
    void SetPreferredSize(const Vec2& value);
    LayoutSize Override(LayoutSize size, Axis axis) const;

private:
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    Vec2 flexible{-1};
    bool ignoreLayout = false;
};

/// Gives its own rectangle the size that its text or its layout group prefers.
class ContentSizeFitter : public LayoutComponent {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    bool Fits(Axis axis) const { return axis == HORIZONTAL ? fitWidth : fitHeight; }
    void SetFits(bool width, bool height);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool fitWidth = false;
    bool fitHeight = false;
};

/// Places its active children.
class LayoutGroup : public LayoutComponent {
public:
    static void Describe(Type<LayoutGroup>& type);

    virtual LayoutSize Measure(Axis axis) const = 0;
    /// Widths are settled before heights.
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    std::vector<RectTransform*> Items() const;
    /// Where something of that length starts, from the left or the top, once padded and aligned.
    float AlignedStart(Axis axis, float length) const;
    static void PlaceItem(RectTransform& item, Axis axis, float start, float length);

    Insets padding;
    Alignment alignment = Alignment::TOP_LEFT;
};

/// A row or a column. Children keep their own sizes, except along an axis that it controls.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    LayoutSize MeasureItem(const RectTransform& item, Axis axis) const;

    Axis _direction;
    float spacing = 0;
    /// Children get the size they prefer.
    bool controlWidth = false;
    bool controlHeight = false;
    /// The same, and they also share all the space that is left.
    bool expandWidth = false;
    bool expandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(HORIZONTAL) {}
    static void Describe(Type<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(VERTICAL) {}
    static void Describe(Type<VerticalLayoutGroup>& type);
};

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
    int ConstraintCount() const { return std::max(constraintCount, 1); }

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    glm::ivec2 ColumnsAndRows(int items) const;
    float Extent(Axis axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::FLEXIBLE;
    int constraintCount = 2;
};

}  // namespace engine
