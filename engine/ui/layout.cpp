/*
 * Collects rectangles whose layout is out of date and lays them out in the frame's layout step, or
 * at once on request. `Layout::MarkDirty` climbs to the outermost group affected and queues that
 * one; `Flush` rebuilds what is queued, each root first along the horizontal axis and then along
 * the vertical. Fitters and groups do the sizing, and `Layout::Measure` tells them what each
 * rectangle wants.
 */
#include "engine/ui/layout.h"

#include "engine/engine.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

// Works from the top down: a fitter sets the node's own size, the group divides that size among
// the children, and the children then do the same. A node without a rectangle is passed through.
void LayOut(Transform& node, Axis axis) {
    if (RectTransform* rect = RectTransform::From(node)) {
        const RectTransform::Roles& roles = rect->GetRoles();
        if (roles.fitter && roles.fitter->Fits(axis)) {
            rect->SetSize(axis, roles.fitter->Fitted(axis, Layout::Measure(*rect, axis).preferred));
        }
        if (roles.layout) roles.layout->Arrange(axis);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Transform& child = node.Child(i); child.GetSceneObject().IsActiveSelf()) LayOut(child, axis);
    }
}

class LayoutQueue : public Object {
public:
    LayoutQueue() { Engine::Current().At(FrameStep::LAYOUT, {this, &LayoutQueue::Flush}); }

    void Add(RectTransform& root) {
        // What a rebuild resizes, it goes on to lay out.
        if (_rebuilding && root.IsChildOf(*_rebuilding)) return;
        // Many changes in a frame can lead to the same root, which is queued once.
        if (std::ranges::find(_due, Ref<RectTransform>(root)) == _due.end()) _due.emplace_back(root);
    }

    void Rebuild(RectTransform& root) {
        // Kept and put back below, because a rebuild may start another one inside it.
        const Ref<RectTransform> outer = std::exchange(_rebuilding, root);
        try {
            LayOut(root, HORIZONTAL);
            // A height may depend on the width, as with wrapped text, so the whole tree has its
            // widths before any height is measured.
            LayOut(root, VERTICAL);
        } catch (...) {
            // A failure is logged here, so the remaining roots still get their turn and
            // `_rebuilding` is restored.
            LogCurrentException(root);
        }
        _rebuilding = outer;
    }

    void Flush() {
        // Components that keep resizing each other must not hang the frame.
        constexpr int MAX_ROUNDS = 4;
        for (int round = 0; round < MAX_ROUNDS && !_due.empty(); ++round) {
            // The list is emptied before its roots run, so whatever they queue goes to the next
            // round. What is left after the last round waits for the next flush.
            for (const Ref<RectTransform>& root : std::exchange(_due, {})) {
                // A root may have been destroyed or deactivated since it was queued. A
                // `LayoutComponent` marks itself dirty again when it is activated.
                if (root && root->GetSceneObject().IsActiveInHierarchy()) Rebuild(*root);
            }
        }
    }

private:
    std::vector<Ref<RectTransform>> _due;
    Ref<RectTransform> _rebuilding;
};

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
    RectTransform* root = &rect;
    // For an item in a grid inside a vertical list on a plain panel, this ends at the list. A
    // parent without a group stops the climb, since it does not place its children.
    for (RectTransform* above = rect.ParentRect(); above && above->GetRoles().layout; above = above->ParentRect()) {
        root = above;
    }
    if (root->GetRoles().layout || root->GetRoles().fitter) Engine::Slot<LayoutQueue>().Add(*root);
}

void Layout::RebuildNow(RectTransform& rect) { Engine::Slot<LayoutQueue>().Rebuild(rect); }

void Layout::Flush() { Engine::Slot<LayoutQueue>().Flush(); }

LayoutSize Layout::Measure(const RectTransform& rect, Axis axis) {
    const RectTransform::Roles& roles = rect.GetRoles();
    LayoutSize size;
    // A group comes before a graphic, so a panel with a background asks for the size of its
    // contents, not of its picture.
    if (roles.layout) {
        size = roles.layout->Measure(axis);
    } else if (roles.graphic) {
        size.preferred = roles.graphic->PreferredSize(axis);
    }
    const LayoutElement* element = LayoutElement::Of(rect);
    return element ? element->Override(size, axis) : size;
}

void LayoutComponent::MarkDirty() const { Layout::MarkDirty(GetRectTransform()); }

}  // namespace engine
