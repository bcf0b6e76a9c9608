/*
 * Gives layout groups what they share: registration with their rectangle, the choice of children,
 * alignment and placement. Subclasses work out starts and lengths in `Arrange` and hand them to
 * `PlaceItem`, one axis at a time.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_element.h"

namespace engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Name("LayoutGroup").Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

void LayoutGroup::OnActivated() {
    // Set before `MarkDirty`, which looks at the roles to decide what to queue.
    GetRectTransform().GetRoles().layout = this;
    MarkDirty();
}

void LayoutGroup::OnDeactivated() {
    GetRectTransform().GetRoles().layout = nullptr;
    MarkDirty();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    const Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        RectTransform* child = RectTransform::From(own.Child(i));
        // Doomed children are still in the hierarchy but must no longer take up room.
        if (!child || !child->GetSceneObject().IsActiveSelf() || child->GetSceneObject().IsDoomed()) continue;
        const LayoutElement* element = LayoutElement::Of(*child);
        if (!element || !element->IgnoresLayout()) items.push_back(child);
    }
    return items;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    // Negative when the contents are too long; a centred group then overhangs on both sides.
    const float spare = GetRectTransform().Size()[axis] - padding.Total()[axis] - length;
    return (axis == HORIZONTAL ? padding.left : padding.top) + spare * FractionFromTopLeft(alignment)[axis];
}

void LayoutGroup::PlaceItem(RectTransform& item, Axis axis, float start, float length) {
    // Read before the anchors become a point, so the other axis keeps its length.
    Vec2 size = item.Size();
    size[axis] = length;
    item.SetAnchors(Anchors::Point({0, 1}));
    item.SetSizeDelta(size);
    Vec2 position = item.AnchoredPosition();
    // Starts count downwards from the top while y points up, hence the signs. A start of 30, a
    // length of 50 and a pivot of 0.5 give -80 + 25 = -55.
    position[axis] = (axis == HORIZONTAL ? start : -start - length) + length * item.Pivot()[axis];
    item.SetAnchoredPosition(position);
}

}  // namespace engine
