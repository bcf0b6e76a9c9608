/*
 * Places children one after another along `_direction` and lines them up across it. `MeasureItem`
 * decides what a single child asks for, `Measure` combines those wishes for the group, and
 * `Arrange` hands out the actual length. `Arrange` uses the same measurements as `Measure`, so its
 * shares add up to the totals.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/ui/content_size_fitter.h"

namespace engine {

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Name("LinearLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("controlWidth", &LinearLayoutGroup::controlWidth)
        .Field("controlHeight", &LinearLayoutGroup::controlHeight)
        .Field("expandWidth", &LinearLayoutGroup::expandWidth)
        .Field("expandHeight", &LinearLayoutGroup::expandHeight);
}

LayoutSize LinearLayoutGroup::MeasureItem(const RectTransform& item, Axis axis) const {
    const Ref<ContentSizeFitter>& fitter = item.GetRoles().fitter;
    const bool fitted = fitter && fitter->Fits(axis);
    const bool expands = axis == HORIZONTAL ? expandWidth : expandHeight;
    const bool controls = expands || (axis == HORIZONTAL ? controlWidth : controlHeight);
    // A fitter will set the child's size itself, and an uncontrolled child keeps the size it has.
    // Either way the minimum equals the preferred size, which leaves the group nothing to squeeze
    // or stretch.
    if (fitted || !controls) {
        const float own = fitted ? fitter->Fitted(axis, Layout::Measure(item, axis).preferred) : item.Size()[axis];
        return {own, own, 0};
    }
    LayoutSize size = Layout::Measure(item, axis);
    // Expanding gives each child a share of the spare room, but a larger share of its own stands.
    if (expands) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) const {
    const std::vector<RectTransform*> items = Items();
    // Lengths add up along the direction and the longest counts across it: children of 50 and 80
    // with a spacing of 10 ask for 140 along and 80 across, before padding.
    const auto join = [&](float a, float b) { return axis == _direction ? a + b : std::max(a, b); };
    LayoutSize total;
    for (const RectTransform* item : items) {
        const LayoutSize size = MeasureItem(*item, axis);
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap round to a huge number.
    const float gaps = axis == _direction && !items.empty() ? spacing * (items.size() - 1) : 0;
    const float extra = padding.Total()[axis] + gaps;
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    const float length = GetRectTransform().Size()[axis];
    const float inner = length - padding.Total()[axis];
    if (axis != _direction) {
        for (RectTransform* item : Items()) {
            const LayoutSize size = MeasureItem(*item, axis);
            // Across the direction a flexible child fills the inner length and another stops at
            // what it prefers. Neither goes below its minimum, even if it then sticks out.
            const float given = Clamp(inner, size.min, size.flexible > 0 ? INFINITE : size.preferred);
            PlaceItem(*item, axis, AlignedStart(axis, given), given);
        }
        return;
    }

    // All get their minimum, then the same share of the way to what they prefer, then the flexible ones the rest.
    const LayoutSize total = Measure(axis);
    // Both totals include padding and gaps, so they compare with the full length. Between 100 and
    // 300, a length of 200 gives a share of 0.5, and a child that wants 20 to 60 gets 40.
    const float share = InverseLerp(total.min, total.preferred, length);
    const float spare = total.flexible > 0 ? std::max(length - total.preferred, 0.0f) : 0;
    // `AlignedStart` takes off the padding itself, so it is removed from the total here or it
    // would count twice.
    float start = AlignedStart(axis, Lerp(total.min, total.preferred, share) + spare - padding.Total()[axis]);
    for (RectTransform* item : Items()) {
        const LayoutSize size = MeasureItem(*item, axis);
        // Spare room exists just when the flexible total is above 0, so the division is defined.
        // With 100 to spare, shares of 1 and 3 receive 25 and 75.
        const float bonus = spare > 0 ? spare * size.flexible / total.flexible : 0;
        const float given = Lerp(size.min, size.preferred, share) + bonus;
        PlaceItem(*item, axis, start, given);
        start += given + spacing;
    }
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) {
    type.Name("HorizontalLayoutGroup").Base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) {
    type.Name("VerticalLayoutGroup").Base<LinearLayoutGroup>();
}

}  // namespace engine
