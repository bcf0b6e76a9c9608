#pragma once

#include "core/layer.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
class GridLayoutGroup;
}  // namespace engine

namespace core {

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

struct EventSystemExtensions {
    /// Whether a button lies under the pointer, on top or not.
    static bool IsTouchOverUIObject();
};

/// Keeps the cells of the grid beside it as large as its rectangle allows, and their aspect as it is.
class AdjustGridLayoutCellSize : public Component {
public:
    static void Describe(Type<AdjustGridLayoutCellSize>& type);

    /// From now on, the cells are fitted late in every frame.
    void UpdateCellSize() { shouldUpdate = true; }

    /// Otherwise only the axis with the fixed count is fitted, and the other may overflow.
    bool adjustBothAxis = true;

protected:
    void OnActivated() override { UpdateCellSize(); }

private:
    void LateUpdate() override;

    Ref<GridLayoutGroup> _grid;
    bool shouldUpdate = false;
};

/// Makes the distance at which a drag begins the same on every screen, by setting the event system beside it.
class AdaptDpiDragThreshold : public Component {
public:
    static void Describe(Type<AdaptDpiDragThreshold>& type);

    int referenceDpi = 100;
    float referencePixelDrag = 8;

protected:
    void OnCreated() override;
};

/// Spins its object, as a busy indicator does.
class UIRotator : public Component {
public:
    static void Describe(Type<UIRotator>& type);

    /// Degrees per second.
    Vec3 rotationSpeed{0, 0, 180};

private:
    void Update() override;
};

}  // namespace core
