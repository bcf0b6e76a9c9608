/*
 * Reports the screen rectangles of marked figures, as the main camera sees them. Components enter
 * a list held by the engine when activated and leave it when deactivated; `Taken` projects the
 * bounds of each on every call, so the result follows both figure and camera.
 */
#include "gameplay/widgets/in_sight.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_projector.h"

namespace gameplay {
namespace {

struct Seen {
    std::vector<Ref<InSight>> all;
};

}  // namespace

void InSight::Describe(Type<InSight>& type) { type.Name("TarvexHealth.UI.InSight"); }

std::vector<Rect> InSight::Taken() {
    std::vector<Rect> taken;
    for (const Ref<InSight>& seen : Engine::Slot<Seen>().all)
        if (seen && seen->IsActiveAndEnabled())
            if (const std::optional<Rect> at = seen->PixelRect()) taken.push_back(*at);
    return taken;
}

std::optional<Rect> InSight::PixelRect() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<MeshRenderer> figure = GetComponent<MeshRenderer>();
    // The renderer must be on this same object; without it, or without a main camera, the figure
    // takes up no room.
    if (!camera || !figure) return std::nullopt;
    const Bounds body = figure->GetBounds();
    const ScreenProjector project(*camera);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The three bits of `corner` choose the greater or lesser end of each axis: 5 is binary 101,
    // so greatest x, least y, greatest z. All eight are needed, since in perspective any of them
    // may be outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at(corner & 1 ? body.Max().x : body.Min().x, corner & 2 ? body.Max().y : body.Min().y,
                      corner & 4 ? body.Max().z : body.Min().z);
        const Vec3 pixel = project(at);
        // One corner behind the camera drops the whole figure, as its pixel would spoil the box.
        if (pixel.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(pixel));
        high = glm::max(high, Vec2(pixel));
    }
    return Rect::FromMinMax(low, high);
}

void InSight::OnActivated() { Engine::Slot<Seen>().all.push_back(this); }

void InSight::OnDeactivated() { std::erase(Engine::Slot<Seen>().all, Ref<InSight>(this)); }

}  // namespace gameplay
