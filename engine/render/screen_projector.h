#pragma once

#include "engine/render/camera.h"

namespace engine {

/// Where a camera shows points of the world, as `Camera::WorldToScreenPoint` gives them, with the camera's matrices
/// worked out once for a batch of points rather than for each.
class ScreenProjector {
public:
    explicit ScreenProjector(const Camera& camera)
        : _view(camera.View()), _projection(camera.Projection()), _pixels(camera.PixelSize()) {}

    /// z is the distance in front of the camera, and negative behind it.
    Vec3 operator()(const Vec3& world) const {
        const Vec4 seen = _view * Vec4(world, 1);
        const Vec4 clip = _projection * seen;
        const Vec2 centered = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
        return {(centered * 0.5f + 0.5f) * _pixels, seen.z};
    }

private:
    Mat4 _view;
    Mat4 _projection;
    Vec2 _pixels;
};

}  // namespace engine
