#include "gameplay/widgets/hud_area.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_projector.h"
#include "engine/system/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/widgets/stay_on_screen.h"

namespace gameplay {
namespace {

struct Marked {
    std::vector<Ref<HudArea>> all;
};

struct Faded {
    std::vector<Ref<ClearOfHud>> all;
};

struct Seen {
    std::vector<Ref<InSight>> all;
};

/// Below this a group counts as faded out.
constexpr float FADED = 0.05f;

}  // namespace

void HudArea::Describe(Type<HudArea>& type) {
    type.Name("TarvexHealth.UI.HudArea").Field("_panelsSlide", &HudArea::_panelsSlide);
}

std::vector<Rect> HudArea::Taken(bool slidingOnly) {
    std::vector<Rect> taken;
    for (const Ref<HudArea>& area : Engine::Slot<Marked>().all)
        if (area && area->Shown() && (area->_panelsSlide || !slidingOnly)) taken.push_back(area->PixelRect());
    return taken;
}

bool HudArea::Shown() const {
    if (!IsActiveAndEnabled()) return false;
    float alpha = 1;
    for (const Transform* node = &GetTransform(); node; node = node->Parent().Get())
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    return alpha > FADED;
}

Rect HudArea::PixelRect() const {
    // On the screen, a point of the canvas stands at its pixel.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : GetRectTransform().WorldCorners()) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return Rect::FromMinMax(low, high);
}

void HudArea::OnActivated() { Engine::Slot<Marked>().all.push_back(this); }

void HudArea::OnDeactivated() { std::erase(Engine::Slot<Marked>().all, Ref<HudArea>(this)); }

std::optional<Rect> ScreenRectOf(const RectTransform& canvas) {
    const Ref<Canvas> root = Canvas::RootOf(canvas);
    const Ref<Camera> camera = root ? root->GetCamera() : Camera::Main();
    if (!camera) return std::nullopt;
    const ScreenProjector project(*camera);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : canvas.WorldCorners()) {
        const Vec3 pixel = project(corner);
        if (pixel.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(pixel));
        high = glm::max(high, Vec2(pixel));
    }
    return Rect::FromMinMax(low, high);
}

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
    if (!camera || !figure) return std::nullopt;
    const Bounds body = figure->GetBounds();
    const ScreenProjector project(*camera);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at(corner & 1 ? body.Max().x : body.Min().x, corner & 2 ? body.Max().y : body.Min().y,
                      corner & 4 ? body.Max().z : body.Min().z);
        const Vec3 pixel = project(at);
        if (pixel.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(pixel));
        high = glm::max(high, Vec2(pixel));
    }
    return Rect::FromMinMax(low, high);
}

void InSight::OnActivated() { Engine::Slot<Seen>().all.push_back(this); }

void InSight::OnDeactivated() { std::erase(Engine::Slot<Seen>().all, Ref<InSight>(this)); }

void ClearOfHud::Describe(Type<ClearOfHud>& type) {
    type.Name("TarvexHealth.UI.ClearOfHud")
        .Field("_fadeTime", &ClearOfHud::_fadeTime)
        .Field("_clearOfInSight", &ClearOfHud::_clearOfInSight);
}

void ClearOfHud::FadeAll() {
    const std::vector<Rect> taken = HudArea::Taken(), inSight = InSight::Taken();
    for (const Ref<ClearOfHud>& label : std::vector(Engine::Slot<Faded>().all))
        if (label) label->Fade(taken, inSight);
}

void ClearOfHud::OnActivated() {
    StayOnScreen::PlaceEachFrame();
    Engine::Slot<Faded>().all.push_back(this);
}

void ClearOfHud::OnDeactivated() {
    std::erase(Engine::Slot<Faded>().all, Ref<ClearOfHud>(this));
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetAlpha(1);
}

void ClearOfHud::Fade(const std::vector<Rect>& taken, const std::vector<Rect>& inSight) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const std::optional<Rect> drawn = ScreenRectOf(GetRectTransform());
    // A panel that has slid clear may touch an area's edge.
    constexpr float TOUCH = 1;
    const auto over = [&](const Rect& area) {
        const Rect both = area.Intersection(*drawn);
        return both.width > TOUCH && both.height > TOUCH;
    };
    const bool under =
        drawn && (std::ranges::any_of(taken, over) || (_clearOfInSight && std::ranges::any_of(inSight, over)));
    const float step = _fadeTime > 0 ? Time::UnscaledDelta() / _fadeTime : 1;
    canvas->SetAlpha(canvas->Alpha() + (under ? -step : step));
}

}  // namespace gameplay
