#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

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

/// Its children side by side, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(HORIZONTAL) {}
    static void Describe(Type<HorizontalLayoutGroup>& type);
};

/// Its children one below the other, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(VERTICAL) {}
    static void Describe(Type<VerticalLayoutGroup>& type);
};

}  // namespace engine
