/*
 * Keeps a rectangle's local position in step with its anchors, pivot, offset and size. The setters
 * store a new value and call `Place`, which derives the position from the parent's rectangle. When
 * its own rectangle has changed, `Place` goes on to the child rectangles, marks the layout dirty
 * and tells the size handlers. A position set from elsewhere goes the other way: `OnPositionSet`
 * works out the offset from it. Where the parent is no rectangle, the anchors have nothing to
 * span, and size and position stand on their own.
 */
#include "engine/ui/rect_transform.h"

#include <fmt/format.h>

#include "engine/ui/layout.h"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

// Y runs upwards, so the top is 1: "STRETCH_TOP" spans the whole width at height 1.
constexpr AnchorPreset ANCHOR_PRESETS[] = {
    {"TOP_LEFT", 0, 1, 0, 1},      {"TOP", 0.5f, 1, 0.5f, 1},          {"TOP_RIGHT", 1, 1, 1, 1},
    {"LEFT", 0, 0.5f, 0, 0.5f},    {"CENTER", 0.5f, 0.5f, 0.5f, 0.5f}, {"RIGHT", 1, 0.5f, 1, 0.5f},
    {"BOTTOM_LEFT", 0, 0, 0, 0},   {"BOTTOM", 0.5f, 0, 0.5f, 0},       {"BOTTOM_RIGHT", 1, 0, 1, 0},
    {"STRETCH", 0, 0, 1, 1},       {"STRETCH_X", 0, 0.5f, 1, 0.5f},    {"STRETCH_Y", 0.5f, 0, 0.5f, 1},
    {"STRETCH_TOP", 0, 1, 1, 1},   {"STRETCH_BOTTOM", 0, 0, 1, 0},     {"STRETCH_LEFT", 0, 0, 0, 1},
    {"STRETCH_RIGHT", 1, 0, 1, 1},
};

/// Four numbers, or two that stand for both pairs.
Vec4 ReadPairs(const JsonValue& json) {
    const JsonValue::Array& items = json.AsArray();
    if (items.size() != 2 && items.size() != 4) throw FormatError("expected two or four numbers");
    Vec4 numbers;
    // With two numbers the index wraps: [10, 20] becomes 10, 20, 10, 20.
    for (int i = 0; i < 4; ++i) numbers[i] = items[i % items.size()].AsFloat();
    return numbers;
}

}  // namespace

void Describe(EnumType<Alignment>& type) {
    using enum Alignment;
    type.Name("Alignment").Value("TOP_LEFT", TOP_LEFT).Value("TOP", TOP).Value("TOP_RIGHT", TOP_RIGHT);
    type.Value("LEFT", LEFT).Value("CENTER", CENTER).Value("RIGHT", Alignment::RIGHT);
    type.Value("BOTTOM_LEFT", BOTTOM_LEFT).Value("BOTTOM", BOTTOM).Value("BOTTOM_RIGHT", BOTTOM_RIGHT);
}

void ValueCodec<Anchors>::Read(Anchors& value, const JsonValue& json, ValueReader&) {
    if (!json.IsText()) {
        const Vec4 numbers = ReadPairs(json);
        value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        return;
    }
    const AnchorPreset* preset = std::ranges::find(ANCHOR_PRESETS, json.AsText(), &AnchorPreset::name);
    if (preset == std::end(ANCHOR_PRESETS)) throw FormatError(fmt::format("unknown anchor \"{}\"", json.AsText()));
    value = {{preset->minX, preset->minY}, {preset->maxX, preset->maxY}};
}

JsonValue ValueCodec<Anchors>::Write(const Anchors& value) { return ToJson(Vec4(value.min, value.max)); }

void ValueCodec<Insets>::Read(Insets& value, const JsonValue& json, ValueReader&) {
    const Vec4 numbers = json.IsNumber() ? Vec4(json.AsFloat()) : ReadPairs(json);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

JsonValue ValueCodec<Insets>::Write(const Insets& value) {
    return ToJson(Vec4(value.left, value.top, value.right, value.bottom));
}

void RectTransform::Describe(Type<RectTransform>& type) {
    // Early, so that every other component finds its rectangle in place.
    type.Name("RectTransform")
        .Base<Transform>()
        .ExecutionOrder(-20000)
        .Field("anchor", &RectTransform::anchor)
        .Field("pivot", &RectTransform::pivot)
        .Field("at", &RectTransform::at)
        .Field("size", &RectTransform::size)
        .Field("margin", &RectTransform::margin);
}

RectTransform& RectTransform::Create(std::string name, const Ref<Transform>& parent, const Anchors& anchors) {
    RectTransform& rect = Of(*SceneObject::Create(std::move(name), parent, TypeOf<RectTransform>()));
    rect.anchor = anchors;
    rect.at = Vec2(0);
    // The anchors are set only after the object was created, so the position must be worked out
    // from them now.
    rect.Place();
    return rect;
}

RectTransform& RectTransform::Of(const SceneObject& object) {
    RectTransform* rect = From(object.GetTransform());
    if (!rect) throw InvalidOperationError(object.Path() + " needs a RectTransform");
    return *rect;
}

RectTransform* RectTransform::From(Transform& transform) {
    // The class is final, so comparing the exact type finds every rectangle without a dynamic
    // cast.
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = Parent().Get();
    return parent ? From(*parent) : nullptr;
}

Vec2 RectTransform::AnchoredPosition() const { return ParentRect() ? at : Vec2(LocalPosition()); }

void RectTransform::SetAnchors(const Anchors& value) {
    if (value == anchor || !IsFinite(Vec4(value.min, value.max))) return;
    // Fixes a pivot that was left out. It would otherwise follow the new anchors: going from the
    // centre to the top left would turn it from (0.5, 0.5) into (0, 1).
    pivot = Pivot();
    anchor = value;
    Place();
}

void RectTransform::SetPivot(const Vec2& value) {
    if (!IsFinite(value)) return;
    pivot = value;
    Place();
}

void RectTransform::SetAnchoredPosition(const Vec2& value) {
    if (!IsFinite(value) || value == AnchoredPosition()) return;
    at = value;
    if (ParentRect()) {
        Place();
    } else {
        SetLocalPosition(Vec3(value, LocalPosition().z));
    }
}

void RectTransform::SetSizeDelta(const Vec2& value) {
    if (value == size || !IsFinite(value)) return;
    size = value;
    Place();
}

void RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    const Vec2 delta = max - min;
    // With the pivot in the middle, corners (10, 20) and (110, 60) give a delta of (100, 40) and a
    // position of (60, 40).
    SetAnchoredPosition(min + delta * Pivot());
    SetSizeDelta(delta);
}

Vec2 RectTransform::Size() const {
    // Equal anchors span nothing, which saves the walk up the parents.
    if (anchor.min == anchor.max) return size;
    const RectTransform* parent = ParentRect();
    // In a parent 400 wide, anchors from 0 to 1 with a size of -40 give 360.
    return parent ? size + parent->Size() * (anchor.max - anchor.min) : size;
}

void RectTransform::SetSize(const Vec2& value) {
    const RectTransform* parent = ParentRect();
    // Takes off what the anchors span, so that `Size` gives back the value asked for.
    SetSizeDelta(parent ? value - parent->Size() * (anchor.max - anchor.min) : value);
}

void RectTransform::SetSize(Axis axis, float value) {
    const RectTransform* parent = ParentRect();
    Vec2 delta = size;
    delta[axis] = parent ? value - parent->Size()[axis] * (anchor.max - anchor.min)[axis] : value;
    SetSizeDelta(delta);
}

Rect RectTransform::GetRect() const {
    const Vec2 extent = Size();
    const Vec2 corner = -extent * Pivot();
    return {corner.x, corner.y, extent.x, extent.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::OnFieldChanged() {
    Transform::OnFieldChanged();
    Place();
}

void RectTransform::OnLoaded() {
    if (!margin) return;
    const Vec2 low(margin->left, margin->bottom);
    const Vec2 total = margin->Total();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (anchor.min[axis] == anchor.max[axis]) continue;
        size[axis] = -total[axis];
        // Margins of 10 left and 30 right in a parent 400 wide, with pivot 0.5, give size -40 and
        // offset -10: the rectangle is 360 wide around 190, from 10 to 370.
        at[axis] = low[axis] - total[axis] * Pivot()[axis];
    }
    margin.reset();
}

void RectTransform::OnCreated() { Place(); }

void RectTransform::OnActivated() { Layout::MarkDirty(*this); }

void RectTransform::OnDeactivated() { Layout::MarkDirty(*this); }

void RectTransform::OnHierarchyChanged() {
    Place();
    Layout::MarkDirty(*this);
}

void RectTransform::OnPositionSet() {
    // `Place` has just derived this position from `at`, so there is nothing to read back.
    if (_placing) return;
    const RectTransform* parent = ParentRect();
    at = Vec2(LocalPosition()) - (parent ? AnchorPoint(*parent) : Vec2(0));
}

Vec2 RectTransform::AnchorPoint(const RectTransform& parent) const {
    const Rect area = parent.GetRect();
    // The pivot also picks the point within the anchors' span: anchors from 0 to 1 with pivot
    // 0.25, in a parent 400 wide, give a point 100 from its left edge.
    return area.Min() + area.Size() * (anchor.min + (anchor.max - anchor.min) * Pivot());
}

void RectTransform::Place() {
    if (const RectTransform* parent = ParentRect()) {
        const Vec3 local(AnchorPoint(*parent) + at, LocalPosition().z);
        if (local != LocalPosition()) {
            _placing = true;
            SetLocalPosition(local);
            _placing = false;
        }
    }

    const Rect rect = GetRect();
    // An unchanged rectangle ends the descent, since the children's places depend on nothing else
    // of this one.
    if (_placedRect == rect) return;
    // A new pivot alone moves the corner but keeps the size: the children are placed again, yet
    // the size handlers hear nothing.
    const bool resized = !_placedRect || _placedRect->Size() != rect.Size();
    // Stored before the calls below, so that a `Place` they lead back to stops at the comparison
    // above unless the rectangle has changed again.
    _placedRect = rect;
    for (int i = 0; i < ChildCount(); ++i) {
        if (RectTransform* child = From(Child(i))) child->Place();
    }
    Layout::MarkDirty(*this);
    if (resized) GetSceneObject().Notify<IRectSizeHandler>([](IRectSizeHandler& each) { each.OnRectSizeChanged(); });
}

}  // namespace engine
