#include "engine/ui/layout.h"

#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void LayOut(Transform& node, Axis axis) {
    if (RectTransform* rect = RectTransform::From(node)) {
        const RectTransform::Roles& roles = rect->GetRoles();
        if (roles.fitter && roles.fitter->Fits(axis)) rect->SetSize(axis, Layout::Measure(*rect, axis).preferred);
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
        if (std::ranges::find(_due, Ref<RectTransform>(root)) == _due.end()) _due.emplace_back(root);
    }

    void Rebuild(RectTransform& root) {
        const Ref<RectTransform> outer = std::exchange(_rebuilding, root);
        try {
            LayOut(root, HORIZONTAL);
            LayOut(root, VERTICAL);
        } catch (...) {
            LogCurrentException(root);
        }
        _rebuilding = outer;
    }

    void Flush() {
        // Components that keep resizing each other must not hang the frame.
        constexpr int MAX_ROUNDS = 4;
        for (int round = 0; round < MAX_ROUNDS && !_due.empty(); ++round) {
            for (const Ref<RectTransform>& root : std::exchange(_due, {})) {
                if (root && root->GetSceneObject().IsActiveInHierarchy()) Rebuild(*root);
            }
        }
    }

private:
    std::vector<Ref<RectTransform>> _due;
    Ref<RectTransform> _rebuilding;
};

const LayoutElement* ElementOf(const RectTransform& rect) {
    const LayoutElement* element = rect.GetComponent<LayoutElement>().Get();
    return element && element->IsEnabled() ? element : nullptr;
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
    RectTransform* root = &rect;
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
    if (roles.layout) {
        size = roles.layout->Measure(axis);
    } else if (roles.graphic) {
        size.preferred = roles.graphic->PreferredSize(axis);
    }
    const LayoutElement* element = ElementOf(rect);
    return element ? element->Override(size, axis) : size;
}

void LayoutComponent::MarkDirty() const { Layout::MarkDirty(GetRectTransform()); }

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
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Name("ContentSizeFitter")
        .Field("fitWidth", &ContentSizeFitter::fitWidth)
        .Field("fitHeight", &ContentSizeFitter::fitHeight);
}

void ContentSizeFitter::SetFits(bool width, bool height) {
    fitWidth = width;
    fitHeight = height;
    MarkDirty();
}

void ContentSizeFitter::OnActivated() {
    GetRectTransform().GetRoles().fitter = this;
    MarkDirty();
}

void ContentSizeFitter::OnDeactivated() {
    GetRectTransform().GetRoles().fitter = nullptr;
    MarkDirty();
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Name("LayoutGroup").Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

void LayoutGroup::OnActivated() {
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
        if (!child || !child->GetSceneObject().IsActiveSelf() || child->GetSceneObject().IsDoomed()) continue;
        const LayoutElement* element = ElementOf(*child);
        if (!element || !element->IgnoresLayout()) items.push_back(child);
    }
    return items;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = GetRectTransform().Size()[axis] - padding.Total()[axis] - length;
    return (axis == HORIZONTAL ? padding.left : padding.top) + spare * FractionFromTopLeft(alignment)[axis];
}

void LayoutGroup::PlaceItem(RectTransform& item, Axis axis, float start, float length) {
    Vec2 size = item.Size();
    size[axis] = length;
    item.SetAnchors(Anchors::Point({0, 1}));
    item.SetSizeDelta(size);
    Vec2 position = item.AnchoredPosition();
    position[axis] = (axis == HORIZONTAL ? start : -start - length) + length * item.Pivot()[axis];
    item.SetAnchoredPosition(position);
}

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
    if (fitted || !controls) {
        const float own = fitted ? Layout::Measure(item, axis).preferred : item.Size()[axis];
        return {own, own, 0};
    }
    LayoutSize size = Layout::Measure(item, axis);
    if (expands) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) const {
    const std::vector<RectTransform*> items = Items();
    const auto join = [&](float a, float b) { return axis == _direction ? a + b : std::max(a, b); };
    LayoutSize total;
    for (const RectTransform* item : items) {
        const LayoutSize size = MeasureItem(*item, axis);
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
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
            const float given = Clamp(inner, size.min, size.flexible > 0 ? INFINITE : size.preferred);
            PlaceItem(*item, axis, AlignedStart(axis, given), given);
        }
        return;
    }

    // All get their minimum, then the same share of the way to what they prefer, then the flexible ones the rest.
    const LayoutSize total = Measure(axis);
    const float share = InverseLerp(total.min, total.preferred, length);
    const float spare = total.flexible > 0 ? std::max(length - total.preferred, 0.0f) : 0;
    float start = AlignedStart(axis, Lerp(total.min, total.preferred, share) + spare - padding.Total()[axis]);
    for (RectTransform* item : Items()) {
        const LayoutSize size = MeasureItem(*item, axis);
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
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::SetCellSize(const Vec2& value) {
    if (value == cellSize) return;
    cellSize = value;
    MarkDirty();
}

glm::ivec2 GridLayoutGroup::ColumnsAndRows(int items) const {
    if (items == 0) return {0, 0};
    const auto linesOf = [items](int each) { return (items - 1) / each + 1; };
    int columns = ConstraintCount();
    if (constraint == GridConstraint::FIXED_ROW_COUNT) {
        columns = linesOf(ConstraintCount());
    } else if (constraint == GridConstraint::FLEXIBLE) {
        const float room = GetRectTransform().Size().x - padding.Total().x + spacing.x;
        columns = std::max(FloorToInt(room / (cellSize.x + spacing.x) + 1e-3f), 1);
    }
    return {std::min(columns, items), linesOf(columns)};
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
    return cells > 0 ? cells * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

LayoutSize GridLayoutGroup::Measure(Axis axis) const {
    const int items = static_cast<int>(Items().size());
    const float border = padding.Total()[axis];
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
    for (int i = 0; i < count; ++i) {
        const int cell = axis == HORIZONTAL ? i % cells.x : i / cells.x;
        PlaceItem(*items[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace engine
