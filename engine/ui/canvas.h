#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

enum class RenderMode { SCREEN, WORLD };
void Describe(EnumType<RenderMode>& type);

/// The root of a piece of UI, over the whole screen or standing in the world. Its elements are drawn in the order of
/// the tree. A canvas inside another only lifts its elements out to its own `sortingOrder`, free of masks.
class Canvas : public UIComponent {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above an element.
    static Ref<Canvas> RootOf(const Component& element);

    /// The root's.
    RenderMode GetRenderMode() const;
    /// A higher one is drawn later and touched first.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// Pixels to a unit of a screen canvas.
    float ScaleFactor() const;
    Rect PixelRect() const;
    /// The camera that a world canvas faces and is touched through: its own, or else the main one.
    Ref<Camera> GetCamera() const;

    /// Sizes a screen canvas for the screen, or turns a world canvas to its camera. The engine sees to this.
    void Fit();

    /// How opaque everything it draws is, over what its groups say: for code that moves a label out of sight without
    /// owning the groups that others fade it with. It is not saved.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// No canvas stands above it.
    bool IsRoot() const;

    RenderMode renderMode = RenderMode::SCREEN;
    int sortingOrder = 0;
    /// In the world: it stays parallel to the camera's picture.
    bool faceCamera = false;
    Ref<Camera> camera;
    float _alpha = 1;
};

/// Where a point of an element's own space is on the screen, also for an element in the world.
Vec2 LocalToScreenPoint(const RectTransform& element, const Vec2& local);
/// The reverse. None when the screen point does not look at the element's plane.
std::optional<Vec2> ScreenToLocalPoint(const RectTransform& element, const Vec2& screen);

}  // namespace engine
