#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class Mask;
class Selectable;

/// Also the index into a `Vec2`.
enum Axis : int { HORIZONTAL, VERTICAL };

/// The part of its parent that a rectangle hangs from, as fractions of the parent from the bottom left.
/// In content: a name such as "TOP_LEFT" or "STRETCH", a point [x, y], or [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Point(const Vec2& point) { return {point, point}; }
    static Anchors Stretch() { return {Vec2(0), Vec2(1)}; }

    bool operator==(const Anchors&) const = default;
};

/// Distances from the four edges. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};

/// One of nine places in a box, such as "TOP_LEFT", "LEFT" or "CENTER".
enum class Alignment { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };
void Describe(EnumType<Alignment>& type);
/// From 0 to 1, measured from the left and from the top.
inline Vec2 FractionFromTopLeft(Alignment alignment) {
    return Vec2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) * 0.5f;
}

template <>
struct ValueCodec<Anchors> {
    static std::string Name() { return "Anchors"; }
    static void Read(Anchors& value, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(const Anchors& value);
};

template <>
struct ValueCodec<Insets> {
    static std::string Name() { return "Insets"; }
    static void Read(Insets& value, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(const Insets& value);
};

/// For a component that follows the size of its own rectangle.
class IRectSizeHandler {
public:
    virtual ~IRectSizeHandler() = default;
    virtual void OnRectSizeChanged() = 0;
};

/// The transform of a UI element: a rectangle that hangs from its parent's. Every change takes effect at once, on the
/// children too. On a screen canvas, a world position is a screen position in pixels.
class RectTransform final : public Transform {
public:
    /// The active components beside this one that shape the UI. They enter themselves, so that a walk of the tree
    /// never searches for them.
    struct Roles {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<Mask> mask;
        Ref<Selectable> control;
        Ref<LayoutGroup> layout;
        Ref<ContentSizeFitter> fitter;
    };

    static void Describe(Type<RectTransform>& type);

    /// A new scene object with a rectangle of size zero.
    static RectTransform& Create(std::string name, const Ref<Transform>& parent, const Anchors& anchors = {});
    /// Throws `InvalidOperationError` when the object has a plain transform.
    static RectTransform& Of(const Component& component) { return Of(component.GetSceneObject()); }
    static RectTransform& Of(const SceneObject& object);
    /// Null for a plain transform.
    static RectTransform* From(Transform& transform);

    const Vec2& AnchorMin() const { return anchor.min; }
    const Vec2& AnchorMax() const { return anchor.max; }
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// The size beyond the span of the anchors.
    const Vec2& SizeDelta() const { return size; }
    /// From the lower anchor to the lower corner, and from the upper anchor to the upper corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - size * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + size; }

    void SetAnchors(const Anchors& value);
    void SetPivot(const Vec2& value);
    void SetAnchoredPosition(const Vec2& value);
    void SetSizeDelta(const Vec2& value);
    void SetOffsets(const Vec2& min, const Vec2& max);
    void SetOffsetMin(const Vec2& value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(const Vec2& value) { SetOffsets(OffsetMin(), value); }

    Vec2 Size() const;
    /// These keep the anchors, whatever they span.
    void SetSize(const Vec2& value);
    void SetSize(Axis axis, float value);
    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Null when the parent is no rectangle.
    RectTransform* ParentRect() const;
    Roles& GetRoles() { return _roles; }
    const Roles& GetRoles() const { return _roles; }

    void OnFieldChanged() override;

protected:
    void OnLoaded() override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnHierarchyChanged() override;
    void OnPositionSet() override;

private:
    Vec2 AnchorPoint(const RectTransform& parent) const;
    void Place();

    Anchors anchor;
    /// Left out of content, it is the middle of the anchors.
    std::optional<Vec2> pivot;
    Vec2 at;
    Vec2 size;
    /// Content's way to give `at` and `size` along a stretched axis.
    std::optional<Insets> margin;

    Roles _roles;
    /// What the children were last placed in.
    std::optional<Rect> _placedRect;
    bool _placing = false;
};

/// A component that only makes sense beside a `RectTransform`.
class UIComponent : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
};

}  // namespace engine
