#pragma once

#include "engine/types/bindable_event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Scrollbar;

/// Lets a finger drag and fling `content` inside its parent, the viewport, which usually has a `Mask`. Content that
/// is smaller than the viewport rests at its top left.
class ScrollView : public UIComponent, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    void SetContent(const Ref<RectTransform>& value) { content = value; }
    /// How far the content is scrolled, in canvas units from its left and its top.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// Stays within the ends, and stops a fling.
    void SetOffset(const Vec2& offset);
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// With the normalised position.
    BindableEvent<Vec2> onValueChanged;

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    /// The offset, or the size of the content or of the viewport, has changed.
    virtual void OnScrolled() {}

    RectTransform& Viewport() const;

    Ref<RectTransform> content;

private:
    void LateUpdate() override;
    bool Scrolls(Axis axis) const { return axis == HORIZONTAL ? horizontal : vertical; }
    std::optional<Vec2> FingerOffset(const Vec2& screen) const;
    void MoveTo(const Vec2& offset);
    void Coast(float seconds);
    void Report();

    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    std::optional<int> _finger;
    Vec2 _grabPoint;
    Vec2 _grabOffset;
    Vec2 _velocity;
    Vec2 _reportedOffset;
    Vec2 _reportedViewport{-1};
    Vec2 _reportedContent{-1};
};

}  // namespace engine
