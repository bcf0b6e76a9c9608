/*
 * Keeps the active HUD areas in one list held by the engine and reports the pixels they take.
 * Activation appends and deactivation erases, which keeps the list in order of activation. `Taken`
 * filters it by visibility and flags and returns a copy of the rectangles, whereas `All` hands out
 * the live list, faded areas included, which changes as areas come and go.
 */
#include "gameplay/widgets/hud_area.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/widgets/drawn_parts.h"

namespace gameplay {
namespace {

struct Marked {
    std::vector<Ref<HudArea>> all;
};

}  // namespace

void HudArea::Describe(Type<HudArea>& type) {
    type.Name("TarvexHealth.UI.HudArea")
        .Field("_panelsSlide", &HudArea::_panelsSlide)
        .Field("_yields", &HudArea::_yields);
}

std::vector<Rect> HudArea::Taken(bool slidingOnly, bool firmOnly) {
    std::vector<Rect> taken;
    for (const Ref<HudArea>& area : Engine::Slot<Marked>().all)
        if (area && area->Shown() && (area->_panelsSlide || !slidingOnly) && (!area->_yields || !firmOnly))
            taken.push_back(area->PixelRect());
    return taken;
}

const std::vector<Ref<HudArea>>& HudArea::All() { return Engine::Slot<Marked>().all; }

bool HudArea::Shown() const {
    if (!IsActiveAndEnabled()) return false;
    // Alphas multiply up the tree: two groups at 0.2 leave 0.04, which counts as faded out though
    // neither does alone.
    float alpha = 1;
    for (const Transform* node = &GetTransform(); node; node = node->Parent().Get())
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    return alpha > FADED_OUT;
}

Rect HudArea::PixelRect() const {
    // On the screen, a point of the canvas stands at its pixel.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The corners are used without a camera, so this holds only for a canvas whose world units are
    // screen pixels.
    for (const Vec3& corner : GetRectTransform().WorldCorners()) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return Rect::FromMinMax(low, high);
}

void HudArea::OnActivated() { Engine::Slot<Marked>().all.push_back(this); }

void HudArea::OnDeactivated() { std::erase(Engine::Slot<Marked>().all, Ref<HudArea>(this)); }

}  // namespace gameplay
