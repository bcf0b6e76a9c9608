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

std::optional<Rect> DrawnRectOf(const RectTransform& element, bool nested) {
    return DrawnParts().Measure(element, nested);
}

void DrawnParts::Add(const Transform& node, bool top) {
    const std::size_t at = _parts.size();
    _parts.push_back({Ref<const Transform>(&node), node.GetComponent<CanvasGroup>(), node.GetComponent<Graphic>(),
                      node.GetComponent<Text>(), !top && node.GetComponent<ClearOfHud>(), 0});
    for (int child = 0; child < node.ChildCount(); ++child) Add(node.Child(child), false);
    _parts[at].next = _parts.size();
}

bool DrawnParts::Current(const Transform& top) const {
    // The same objects in the same order, which walking the tree tells without looking a component up.
    std::size_t index = 0;
    const auto same = [&](const auto& self, const Transform& node) -> bool {
        if (index >= _parts.size() || _parts[index].node.Get() != &node) return false;
        ++index;
        for (int child = 0; child < node.ChildCount(); ++child)
            if (!self(self, node.Child(child))) return false;
        return true;
    };
    return same(same, top) && index == _parts.size();
}

std::optional<Rect> DrawnParts::Measure(const RectTransform& top, bool nested) {
    if (!Current(top.GetTransform())) {
        _parts.clear();
        Add(top.GetTransform(), true);
    }
    const Ref<Canvas> root = Canvas::RootOf(top);
    const Ref<Camera> camera = root ? root->GetCamera() : Camera::Main();
    if (!camera) return std::nullopt;
    const ScreenProjector project(*camera);
    std::optional<Rect> drawn;
    for (std::size_t index = 0; index < _parts.size();) {
        const Part& part = _parts[index];
        const Transform& node = *part.node;  // the tree was just found the same, so it stands
        if (!node.GetSceneObject().IsActiveSelf() || node.LocalScale().x <= 0 || node.LocalScale().y <= 0 ||
            (part.group && part.group->Alpha() <= FADED) || (part.label && !nested)) {
            index = part.next;
            continue;
        }
        ++index;
        if (!part.graphic) continue;
        const RectTransform& rect = part.graphic->GetRectTransform();
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : rect.WorldCorners()) {
            const Vec3 pixel = project(corner);
            if (pixel.z <= 0) return std::nullopt;  // behind the camera
            low = glm::min(low, Vec2(pixel));
            high = glm::max(high, Vec2(pixel));
        }
        // A line of text draws no wider than its letters, about the middle of its rectangle.
        if (part.text && rect.Size().x > 0) {
            const float share = std::min(1.0f, part.text->DrawnWidth() / rect.Size().x);
            const float middle = (low.x + high.x) / 2, half = (high.x - low.x) * share / 2;
            low.x = middle - half;
            high.x = middle + half;
        }
        if (high.x <= low.x || high.y <= low.y) continue;
        const Rect at = Rect::FromMinMax(low, high);
        drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), at.Min()), glm::max(drawn->Max(), at.Max())) : at;
    }
    return drawn;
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
        .Field("_fadeTime", &ClearOfHud::_fadeTime, AtLeast{0, "a time cannot be negative"})
        .Field("_clearOfInSight", &ClearOfHud::_clearOfInSight)
        .Field("_standing", &ClearOfHud::_standing)
        .Field("_rises", &ClearOfHud::_rises);
}

void ClearOfHud::FadeAll() {
    const std::vector<Rect> taken = HudArea::Taken(), inSight = InSight::Taken();
    // The firmest first, and among equals the one that came into view first, so that the same one stays every frame.
    std::vector<Ref<ClearOfHud>> labels = Engine::Slot<Faded>().all;
    std::ranges::stable_sort(labels, std::ranges::greater{},
                             [](const Ref<ClearOfHud>& label) { return label ? label->_standing : 0; });
    std::vector<Rect> held;
    for (const Ref<ClearOfHud>& label : labels)
        if (label) label->Fade(taken, inSight, held);
}

std::vector<Rect> ClearOfHud::HeldAbove(int standing) {
    std::vector<Rect> held;
    for (const Ref<ClearOfHud>& label : Engine::Slot<Faded>().all) {
        if (!label || label->_standing <= standing || label->GetComponent<StayOnScreen>()) continue;
        const Ref<Canvas> canvas = label->GetComponent<Canvas>();
        if (!canvas || canvas->Alpha() <= FADED) continue;
        if (const std::optional<Rect> drawn = label->Drawn()) held.push_back(*drawn);
    }
    return held;
}

std::optional<Rect> ClearOfHud::Drawn() const {
    // Faded out from above, it draws nothing.
    for (const Ref<CanvasGroup>& group : _groupsAbove)
        if (group && group->Alpha() <= FADED) return std::nullopt;
    return _drawn.Measure(GetRectTransform(), false);
}

void ClearOfHud::OnStarted() {
    if (_rises) _risesFrom = _rises->AnchoredPosition();
}

void ClearOfHud::OnActivated() {
    StayOnScreen::PlaceEachFrame();
    _groupsAbove.clear();
    for (const Transform* node = GetTransform().Parent().Get(); node; node = node->Parent().Get())
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) _groupsAbove.push_back(group);
    Engine::Slot<Faded>().all.push_back(this);
}

void ClearOfHud::OnDeactivated() {
    std::erase(Engine::Slot<Faded>().all, Ref<ClearOfHud>(this));
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetAlpha(1);
}

void ClearOfHud::Fade(const std::vector<Rect>& taken, const std::vector<Rect>& inSight, std::vector<Rect>& held) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    if (_standing > 0) return GiveWay(*canvas, taken, inSight, held);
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

namespace gameplay {

void ClearOfHud::GiveWay(Canvas& canvas, const std::vector<Rect>& taken, const std::vector<Rect>& inSight,
                         std::vector<Rect>& held) {
    if (_rises) _rises->SetAnchoredPosition(_risesFrom);
    std::optional<Rect> drawn = Drawn();
    const float step = _fadeTime > 0 ? Time::UnscaledDelta() / _fadeTime : 1;
    if (!drawn) return canvas.SetAlpha(canvas.Alpha() + step);
    // Two that have made way for each other may touch.
    constexpr float TOUCH = 1;
    if (_rises) {
        // Past one and then the next, as plates stack, a few at most.
        constexpr int ROUNDS = 4;
        constexpr float GAP = 2;
        float lift = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            const auto under = std::ranges::find_if(held, [&](const Rect& other) {
                const Rect both = other.Intersection(*drawn);
                return both.width > TOUCH && both.height > TOUCH;
            });
            if (under == held.end()) break;
            const float up = under->Max().y + GAP - drawn->y;
            drawn->y += up;
            lift += up;
        }
        // Pixels to a unit of its own, up the screen, as the canvas faces the camera.
        const float perUnit = LocalToScreenPoint(*_rises, {0, 1}).y - LocalToScreenPoint(*_rises, {0, 0}).y;
        if (lift > 0 && perUnit > 0) _rises->SetAnchoredPosition(_risesFrom + Vec2(0, lift / perUnit));
    }
    const auto over = [&](const Rect& area) {
        const Rect both = area.Intersection(*drawn);
        return both.width > TOUCH && both.height > TOUCH;
    };
    const Ref<Camera> camera = Canvas::RootOf(*this) ? Canvas::RootOf(*this)->GetCamera() : Camera::Main();
    const Vec2 screen = camera ? camera->PixelSize() : Vec2(0);
    const bool cut = drawn->x < -TOUCH || drawn->y < -TOUCH || drawn->Max().x > screen.x + TOUCH ||
                     drawn->Max().y > screen.y + TOUCH;
    // It gives way at once: a label that faded out would lie on the other for as long as it takes.
    if (cut || std::ranges::any_of(held, over) || (_clearOfInSight && std::ranges::any_of(inSight, over)))
        return canvas.SetAlpha(0);
    canvas.SetAlpha(canvas.Alpha() + (std::ranges::any_of(taken, over) ? -step : step));
    if (canvas.Alpha() > 0) held.push_back(*drawn);
}

}  // namespace gameplay
