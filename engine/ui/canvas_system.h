#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

class CanvasQueue;

/// Knows the active canvases, keeps them fitted to the screen, draws them and finds what a finger touches.
class CanvasSystem : public Object {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// At most `limit` elements, the topmost first.
    std::vector<Ref<SceneObject>> Raycast(const Vec2& position, std::size_t limit);

private:
    void FollowScreen();
    void Draw(CanvasQueue& queue);

    /// Oldest first, which settles equal sorting orders.
    std::vector<Ref<Canvas>> _canvases;
    Vec2 _screenSize;
};

/// The line of sight through a screen position to a root canvas. None for one in the world without a camera.
std::optional<Ray> SightLine(const Canvas& root, const Vec2& screen);
/// Where the ray meets the element's plane, in the element's own space.
std::optional<Vec2> Intersect(const Ray& ray, const Transform& element);

}  // namespace engine
