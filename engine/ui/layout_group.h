#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace engine {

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

}  // namespace engine
