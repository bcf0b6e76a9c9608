#include "gameplay/widgets/stay_on_screen.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen_projector.h"
#include "engine/ui/canvas.h"
#include "gameplay/widgets/hud_area.h"

namespace gameplay {
namespace {

/// Of the panels among the world's labels (`ClearOfHud`): above the army badges, below the names and the bars.
constexpr int PANEL_STANDING = 2;

/// Every panel placed late in the frame, after the cameras: placed in `LateUpdate`, a panel would be kept whole in the
/// picture of a frame before, and a camera that moves (a hero running, a blow that throws it back) would cut it.
class Placements : public Object {
public:
    Placements() { Engine::Current().At(FrameStep::LAYOUT, {this, &Placements::PlaceAll}); }

    void Add(Ref<StayOnScreen> panel) { _panels.push_back(panel); }
    void Remove(const Ref<StayOnScreen>& panel) { std::erase(_panels, panel); }

private:
    void PlaceAll() {
        // No panel is part of the HUD, so placing one leaves the areas where they were. A panel also keeps clear of
        // the player's hero, of the labels that cannot leave what they name and of the panels placed before it.
        std::vector<Rect> inTheWay = HudArea::Taken(true);
        std::ranges::copy(InSight::Taken(), std::back_inserter(inTheWay));
        std::ranges::copy(ClearOfHud::HeldAbove(PANEL_STANDING), std::back_inserter(inTheWay));
        for (const Ref<StayOnScreen>& panel : std::vector(_panels))
            if (panel) panel->Place(inTheWay);
        // Where the panels now stand decides which labels lie under the HUD.
        ClearOfHud::FadeAll();
    }

    /// In the order in which they came into view, so that panels are placed alike in every run.
    std::vector<Ref<StayOnScreen>> _panels;
};

}  // namespace

void StayOnScreen::Describe(Type<StayOnScreen>& type) {
    type.Name("TarvexHealth.UI.StayOnScreen")
        .Field("_sideMargin", &StayOnScreen::_sideMargin)
        .Field("_topMargin", &StayOnScreen::_topMargin);
}

void StayOnScreen::PlaceEachFrame() { Engine::Slot<Placements>(); }

void StayOnScreen::OnStarted() { _restPosition = GetTransform().LocalPosition(); }

void StayOnScreen::OnActivated() { Engine::Slot<Placements>().Add(this); }

void StayOnScreen::OnDeactivated() { Engine::Slot<Placements>().Remove(this); }

Vec2 StayOnScreen::OutFromUnder(Rect panel, const Rect& screen, const std::vector<Rect>& taken) {
    constexpr float GAP = 2;  // pixels between a panel and the HUD, so that rounding never lays one over the other
    const auto clear = [&](const Rect& moved) {
        return std::ranges::none_of(taken, [&](const Rect& area) { return area.Overlaps(moved); });
    };
    if (clear(panel)) return Vec2(0);
    // The shortest move that leaves it on the screen and under nothing: each way puts an edge of it beside an edge of
    // something near, across and up or down at once, as out of a corner between two. A panel that finds no way out
    // gives way by the labels' rule.
    const Rect reach{panel.x - panel.width, panel.y - panel.height, panel.width * 3, panel.height * 3};
    std::vector<float> across{0}, up{0};
    for (const Rect& area : taken) {
        if (!area.Overlaps(reach)) continue;
        across.insert(across.end(), {area.Max().x + GAP - panel.x, area.x - GAP - panel.Max().x});
        up.insert(up.end(), {area.Max().y + GAP - panel.y, area.y - GAP - panel.Max().y});
    }
    std::optional<Vec2> best;
    for (const float x : across) {
        for (const float y : up) {
            const Vec2 way(x, y);
            if (best && Length(way) >= Length(*best)) continue;
            const Rect moved{panel.x + x, panel.y + y, panel.width, panel.height};
            const bool onScreen = moved.x >= screen.x - 0.5f && moved.Max().x <= screen.Max().x + 0.5f &&
                                  moved.y >= screen.y - 0.5f && moved.Max().y <= screen.Max().y + 0.5f;
            if (onScreen && clear(moved)) best = way;
        }
    }
    return best.value_or(Vec2(0));
}

void StayOnScreen::Place(std::vector<Rect>& inTheWay) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(_restPosition);
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : Camera::Main();
    if (!camera) return;

    // What it shows, as a board that stands beside its tail; a panel that shows nothing but its bar leaves the bar
    // over its building.
    const RectTransform& rect = GetRectTransform();
    const std::optional<Rect> drawn = _drawn.Measure(rect, false);
    if (!drawn) return;
    const Vec2 low = -rect.Pivot() * rect.Size(), high = low + rect.Size();
    const ScreenProjector project(*camera);
    const Vec3 lowLeft(drawn->Min(), 1), highRight(drawn->Max(), 1);
    const float width = camera->PixelSize().x, height = camera->PixelSize().y;
    // What it stands over is off the screen: pulled in, it would only hang over something else.
    const Vec3 anchor = project(transform.Position());
    if (anchor.x < 0 || anchor.x > width || anchor.y < 0 || anchor.y > height) return;
    const float side = _sideMargin * width;

    const auto slide = [](float from, float to, float min, float max) {
        if (to - from > max - min) return min - from;  // wider than the room: keep its start in view
        return from < min ? min - from : to > max ? max - to : 0.0f;
    };
    const Rect screen = Rect::FromMinMax({side, 0}, {width - side, height * (1 - _topMargin)});
    Vec2 pixels(slide(lowLeft.x, highRight.x, screen.x, screen.Max().x),
                slide(lowLeft.y, highRight.y, screen.y, screen.Max().y));
    pixels += OutFromUnder(Rect::FromMinMax(Vec2(lowLeft) + pixels, Vec2(highRight) + pixels), screen, inTheWay);
    inTheWay.push_back(Rect::FromMinMax(Vec2(lowLeft) + pixels, Vec2(highRight) + pixels));
    if (pixels == Vec2(0)) return;

    // World units per pixel at the canvas's depth, from its own width on the screen.
    const float across =
        project(transform.TransformPoint(Vec3(high.x, low.y, 0))).x - project(transform.TransformPoint(Vec3(low, 0))).x;
    if (across <= 0) return;
    const float perPixel =
        Distance(transform.TransformPoint(Vec3(low, 0)), transform.TransformPoint(Vec3(high.x, low.y, 0))) / across;
    const Transform& view = camera->GetTransform();
    transform.SetPosition(transform.Position() + (view.Right() * pixels.x + view.Up() * pixels.y) * perPixel);
}

}  // namespace gameplay
