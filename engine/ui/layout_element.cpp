/*
 * Lets a scene object replace the minimum, preferred and flexible sizes that its group or graphic
 * would ask for, each axis on its own. `Layout::Measure` finds the element through `Of` and passes
 * its result through `Override`.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

namespace engine {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Name("LayoutElement")
        .Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexible", &LayoutElement::flexible)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutElement::SetPreferredSize(const Vec2& value) {
    preferredSize = value;
    MarkDirty();
}

LayoutSize LayoutElement::Override(LayoutSize size, Axis axis) const {
    if (minSize[axis] >= 0) size.min = minSize[axis];
    if (preferredSize[axis] >= 0) size.preferred = preferredSize[axis];
    if (flexible[axis] >= 0) size.flexible = flexible[axis];
    // Keeps the minimum from exceeding the preferred size: a graphic that prefers 40 under a
    // minimum of 60 now prefers 60.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

const LayoutElement* LayoutElement::Of(const RectTransform& rect) {
    const LayoutElement* element = rect.GetComponent<LayoutElement>().Get();
    // A disabled element counts as none.
    return element && element->IsEnabled() ? element : nullptr;
}

}  // namespace engine
