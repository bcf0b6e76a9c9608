#pragma once

#include "core/layer.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
}  // namespace engine

namespace core {

/// Where a rectangle of the UI stands on the screen, and its edges.
struct VessorRectTrasformExtensions {
    /// For a rectangle on a screen canvas, whose corners are screen positions whatever the camera.
    static int CountCornersVisibleFrom(const Ref<RectTransform>& rect, const Ref<Camera>& camera = {});
    static bool IsFullyVisibleFrom(const Ref<RectTransform>& rect, const Ref<Camera>& camera) {
        return CountCornersVisibleFrom(rect, camera) == 4;
    }
    static bool IsVisibleFrom(const Ref<RectTransform>& rect, const Ref<Camera>& camera) {
        return CountCornersVisibleFrom(rect, camera) > 0;
    }
    static bool IsFullyVisible(const Ref<RectTransform>& rect) { return IsFullyVisibleFrom(rect, {}); }
    static bool IsVisible(const Ref<RectTransform>& rect) { return IsVisibleFrom(rect, {}); }

    /// Each puts one edge that far inside its anchor.
    static void SetLeft(RectTransform& rect, float value) { rect.SetOffsetMin({value, rect.OffsetMin().y}); }
    static void SetRight(RectTransform& rect, float value) { rect.SetOffsetMax({-value, rect.OffsetMax().y}); }
    static void SetTop(RectTransform& rect, float value) { rect.SetOffsetMax({rect.OffsetMax().x, -value}); }
    static void SetBottom(RectTransform& rect, float value) { rect.SetOffsetMin({rect.OffsetMin().x, value}); }
};

/// What the pointer is over.
struct EventSystemExtensions {
    /// Whether a button lies under the pointer, on top or not.
    static bool IsTouchOverUIObject();
};

}  // namespace core
