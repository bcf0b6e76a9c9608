/*
 * Turns a scene object's pose and the lens settings into view and projection matrices, and
 * converts between pixels and world positions. Activation puts a camera into the list that Main
 * and All read, so neither finds an inactive one.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_texture.h"
#include "engine/render/screen_projector.h"
#include "engine/scene/active_list.h"
#include "engine/system/screen.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
    type.Name("Camera")
        .Field("fieldOfView", &Camera::fieldOfView, Above{0, "a camera sees nothing through no angle"},
               AtMost{179, "a camera cannot see behind itself"})
        .Field("nearClip", &Camera::nearClip, Above{0, "the nearest a camera sees lies before it"})
        .Field("farClip", &Camera::farClip, Above{0, "the farthest a camera sees lies before it"})
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize, Above{0, "a camera sees nothing of no size"})
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : ActiveList<Camera>::All()) {
        if (camera->GetSceneObject().Tag() == "MainCamera") return camera;
        // The strict comparison keeps the earlier of two cameras of equal depth. A tagged camera
        // is returned above even if it draws to a texture; with no match at all the result is
        // unset.
        if (!camera->targetTexture && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = ActiveList<Camera>::All();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnActivated() { ActiveList<Camera>::Add(*this); }

void Camera::OnDeactivated() { ActiveList<Camera>::Remove(*this); }

// A texture counts as at least one pixel each way, because Projection divides by the height.
Vec2 Camera::PixelSize() const { return targetTexture ? glm::max(targetTexture->Size(), Vec2(1)) : Screen::Size(); }

Mat4 Camera::View() const {
    const Transform& pose = GetTransform();
    // Only position and rotation enter, so the object's own scale does not alter the view.
    return glm::translate(glm::mat4_cast(Inverse(pose.Rotation())), -pose.Position());
}

Mat4 Camera::Projection() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    if (orthographic) {
        const Vec2 half = Vec2(aspect, 1) * orthographicSize;
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    // SetFieldOfView does not check its value, so the range is enforced here.
    return glm::perspective(Clamp(fieldOfView, 1.0f, 179.0f) * DEG_TO_RAD, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ScreenProjector(*this)(world); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Mat4 projection = Projection();
    const Vec2 centered = Vec2(screen) / PixelSize() * 2.0f - 1.0f;
    // Undoes the projection: at 90 degrees and 1600 by 800 pixels, x = 1200 gives 0.5 in centered,
    // and 0.5 / 0.5 = 1 unit sideways for each unit of depth. An orthographic view does not widen
    // with depth, hence the factor 1.
    const Vec2 sideways = centered / Vec2(projection[0][0], projection[1][1]) * (orthographic ? 1 : screen.z);
    return GetTransform().Position() + GetTransform().TransformDirection({sideways, screen.z});
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // Two points under the same pixel give the direction in either projection. This needs farClip
    // to be greater than nearClip.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

}  // namespace engine
