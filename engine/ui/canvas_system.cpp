/*
 * Keeps the active canvases in a sorted list and walks the tree of each, either to paint it into a
 * draw list or to gather what a ray touches. Both walks first follow the screen size and then
 * flush the layout, so they see the same rectangles. A nested canvas is left out of its parent's
 * walk and has its own entry in the list, so it starts from what the groups above it say. Picking
 * visits elements in the reverse of the painting order, which puts the topmost hit first.
 */
#include "engine/ui/canvas_system.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// The least alpha that is still painted, about 0.002. Alphas multiply on the way down: a group at
// 0.04 inside another at 0.04 gives 0.0016, and its whole subtree is skipped.
constexpr float INVISIBLE = 1.0f / 512;

/// What the canvas groups above an object do to it.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
};

// Starts at the parent, because the walk that follows applies the object's own group itself. Two
// groups at 0.5 give 0.25, and a single one with `blocksRaycasts` off switches touches off for all
// below it.
Inherited InheritedBy(const Transform& object) {
    Inherited inherited;
    for (Transform* above = object.Parent().Get(); above; above = above->Parent().Get()) {
        const RectTransform* rect = RectTransform::From(*above);
        if (const CanvasGroup* group = rect ? rect->GetRoles().group.Get() : nullptr) {
            inherited.alpha *= group->Alpha();
            inherited.blocksRaycasts &= group->BlocksRaycasts();
        }
    }
    return inherited;
}

/// A canvas below another is walked on its own.
bool BelongsToParentCanvas(Transform& child) {
    // The object's own flag is enough, since a walk never goes below an inactive child.
    if (!child.GetSceneObject().IsActiveSelf()) return false;
    const RectTransform* rect = RectTransform::From(child);
    return !rect || !rect->GetRoles().canvas;
}

/// Paints one canvas into its list.
class TreePainter {
public:
    struct State {
        Mat4 worldToList;
        Color tint;
        std::optional<Rect> clip;
    };

    TreePainter(DrawList& list, const Resolution& resolution) : _list(list), _resolution(resolution) {}

    // `state` is a copy, so what one child changes reaches its own children but not its siblings.
    // A node without a rectangle paints nothing and hands the state on as it is.
    void Paint(Transform& node, State state) const {
        if (const RectTransform* rect = RectTransform::From(node); rect && !PaintOwn(*rect, state)) return;
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (Transform& child = node.Child(i); BelongsToParentCanvas(child)) Paint(child, state);
        }
    }

private:
    /// Leaves in `state` what the children inherit. False when none of them can be seen.
    bool PaintOwn(const RectTransform& rect, State& state) const {
        const RectTransform::Roles& roles = rect.GetRoles();
        if (roles.group) state.tint.a *= Clamp01(roles.group->Alpha());
        // A scale of zero on either axis flattens the children too, so the whole subtree can be
        // dropped.
        if (state.tint.a < INVISIBLE || rect.LocalScale().x == 0 || rect.LocalScale().y == 0) return false;
        // Comes before the graphic is painted, so a control's tint and scale apply to its own
        // graphic as well as to its children.
        if (roles.control) ApplyLook(roles.control->CurrentLook(), rect, state);

        // Only the graphic is skipped when it is too faint. Its alpha is not inherited, so the
        // children of a clear panel still show.
        if (roles.graphic && roles.graphic->Alpha() * state.tint.a >= INVISIBLE) {
            // The list is shared by the whole walk and may still hold the clip of an element in
            // another branch.
            _list.SetClip(state.clip);
            Painter painter(_list, state.worldToList * rect.LocalToWorld(), state.tint, _resolution);
            roles.graphic->Paint(painter, rect.GetRect());
        }
        // The mask's clip is set after its own graphic is painted, so it limits only the children.
        if (roles.mask) {
            const Rect area = roles.mask->Area();
            // The clip is an upright rectangle in the list's space, so a turned mask clips to the
            // box around it: a square of 100 turned by 45 degrees lets through about 141 by 141.
            const Bounds box = Bounds{Vec3(area.Center(), 0), Vec3(glm::max(area.Size(), 0.0f), 0)}.Transformed(
                state.worldToList * rect.LocalToWorld());
            const Rect clip = Rect::FromMinMax(box.Min(), box.Max());
            state.clip = state.clip ? state.clip->Intersection(clip) : clip;
            return state.clip->width > 0 && state.clip->height > 0;
        }
        return true;
    }

    static void ApplyLook(const Selectable::Look& look, const RectTransform& rect, State& state) {
        state.tint = state.tint * look.tint;
        if (look.scale == 1) return;
        const Vec3 center = rect.TransformPoint(Vec3(rect.GetRect().Center(), 0));
        // Scales about the centre of the rectangle: with a scale of 0.94 and the centre at x =
        // 100, a point at 200 goes to 6 + 188 = 194, while the centre stays at 100. Only the
        // painting matrix changes, so a pressed control is still touched over its full rectangle.
        state.worldToList *= ComposeMatrix(center * (1 - look.scale), Quat(), Vec3(look.scale));
    }

    DrawList& _list;
    Resolution _resolution;
};

/// Gathers what a ray touches in one canvas, the topmost first.
class TreePicker {
public:
    TreePicker(const Ray& ray, std::vector<Ref<SceneObject>>& hits, std::size_t limit)
        : _ray(ray), _hits(hits), _limit(limit) {}

    // Children come before their parent and the last child before the first, since later ones are
    // painted on top. A group that lets touches through removes its whole subtree, whereas a mask
    // only shuts out its children, and the node itself is still tested against its full rectangle.
    void Pick(Transform& node) const {
        const RectTransform* rect = RectTransform::From(node);
        const RectTransform::Roles* roles = rect ? &rect->GetRoles() : nullptr;
        if (roles && roles->group && !roles->group->BlocksRaycasts()) return;

        if (!roles || !roles->mask || Touches(node, roles->mask->Area())) {
            for (int i = node.ChildCount() - 1; i >= 0 && _hits.size() < _limit; --i) {
                if (Transform& child = node.Child(i); BelongsToParentCanvas(child)) Pick(child);
            }
        }
        if (rect && _hits.size() < _limit && CatchesTouches(*rect) && Touches(node, rect->GetRect())) {
            _hits.emplace_back(node.GetSceneObject());
        }
    }

private:
    bool Touches(const Transform& node, const Rect& area) const {
        const std::optional<Vec2> point = Intersect(_ray, node);
        return point && area.Contains(*point);
    }

    static bool CatchesTouches(const RectTransform& rect) {
        const Graphic* graphic = rect.GetRoles().graphic.Get();
        // A graphic that is no raycast target is also left out of the search below, so being a
        // pointer handler does not bring it back. Another active handler on the object makes the
        // rectangle catch touches even without a graphic.
        if (graphic && graphic->RaycastTarget()) return true;
        return std::ranges::any_of(rect.GetSceneObject().Components(), [&](const auto& component) {
            return component.get() != &rect && component.get() != graphic && component->IsActiveAndEnabled() &&
                   dynamic_cast<const IPointerHandler*>(component.get());
        });
    }

    Ray _ray;
    std::vector<Ref<SceneObject>>& _hits;
    std::size_t _limit;
};

/// None when the camera cannot see the canvas.
std::optional<Resolution> ResolutionInWorld(const Transform& canvas, const Camera& camera) {
    const Vec3 position = canvas.Position();
    // The world length of one canvas unit along its y axis. If a world unit covers 100 pixels at
    // this distance and the canvas is scaled to 0.01, the result is 1 pixel per unit.
    const float unit = Length(Vec3(canvas.LocalToWorld()[1]));
    const Vec3 origin = camera.WorldToScreenPoint(position);
    // Steps along the camera's up axis rather than the canvas's, so a tilted canvas does not get a
    // lower resolution.
    const Vec3 above = camera.WorldToScreenPoint(position + camera.GetTransform().Up());
    const float pixelsPerUnit = std::abs(above.y - origin.y) * unit;
    // Written as a negated comparison so that NaN is turned away too.
    if (origin.z <= 0 || !(pixelsPerUnit > 0)) return std::nullopt;
    return Resolution{pixelsPerUnit, false};
}

}  // namespace

std::optional<Ray> SightLine(const Canvas& root, const Vec2& screen) {
    constexpr float FAR_IN_FRONT = -1e4f;
    // In a screen canvas world units are pixels, so the ray runs straight in from the touched
    // pixel. It starts far off, so that elements shifted in depth still lie ahead of it.
    if (root.GetRenderMode() == RenderMode::SCREEN) return Ray{Vec3(screen, FAR_IN_FRONT), FORWARD};
    const Ref<Camera> camera = root.GetCamera();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(screen);
}

// Solves for the point where the ray meets the plane of the element's x and y axes. The axes keep
// their scale, so the result is in local units: with both axes 2 long and the element at the
// origin, a ray along z through (6, 4) gives (3, 2). Either side of the plane can be hit.
std::optional<Vec2> Intersect(const Ray& ray, const Transform& element) {
    const Mat4& toWorld = element.LocalToWorld();
    const Vec3 x = toWorld[0];
    const Vec3 y = toWorld[1];
    const Vec3 offset = ray.origin - Vec3(toWorld[3]);
    const Vec3 normal = Cross(x, y);
    const float facing = Dot(normal, ray.direction);
    // Zero means that the ray runs along the plane or that an axis has no length. A positive
    // quotient puts the plane behind the ray's origin.
    if (facing == 0 || Dot(normal, offset) / facing > 0) return std::nullopt;
    return Vec2(Dot(Cross(offset, y), ray.direction), Dot(Cross(x, offset), ray.direction)) / facing;
}

CanvasSystem::CanvasSystem() {
    Engine::Current().At(FrameStep::FINISHED_WORK, {this, &CanvasSystem::FollowScreen});
    Graphics::CollectingCanvases().AddListener({this, &CanvasSystem::Draw});
}

void CanvasSystem::Add(Canvas& canvas) {
    const Ref<Canvas> added(canvas);
    // Inserting in sorted place keeps the order of the walk independent of the order in which
    // canvases were activated.
    _canvases.insert(std::lower_bound(_canvases.begin(), _canvases.end(), added), added);
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, Ref<Canvas>(canvas)); }

void CanvasSystem::FollowScreen() {
    if (_screenSize == Screen::Size()) return;
    // Stored before the fitting, so a call that comes back here meanwhile returns at once.
    _screenSize = Screen::Size();
    // A copy, since whoever hears of the new size may activate a canvas.
    for (const Ref<Canvas>& canvas : std::vector(_canvases)) canvas->Fit();
}

std::vector<Ref<SceneObject>> CanvasSystem::Raycast(const Vec2& position, std::size_t limit) {
    struct Target {
        Canvas* canvas;
        Ray ray;
        /// The reverse of the order of drawing.
        std::tuple<bool, int, float, ObjectHandle> height;
    };

    FollowScreen();
    // Must follow the fitting, which can change the sizes that the layout starts from.
    Layout::Flush();
    std::vector<Target> targets;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!InheritedBy(canvas->GetTransform()).blocksRaycasts) continue;
        const Ref<Canvas> root = Canvas::RootOf(*canvas);
        const std::optional<Ray> ray = SightLine(*root, position);
        if (!ray) continue;
        const bool onScreen = root->GetRenderMode() == RenderMode::SCREEN;
        // The canvas has to face its camera before its elements are tested against the ray.
        if (!onScreen) root->Fit();
        const float distance = onScreen ? 0 : Distance(ray->origin, canvas->GetTransform().Position());
        // Screen canvases come before those in the world, then the higher sorting order, then the
        // nearer one: at equal order, distances 5 and 8 become -5 and -8, and -5 is the greater.
        // The handle settles what is left.
        targets.push_back({canvas.Get(), *ray, {onScreen, canvas->SortingOrder(), -distance, canvas->Handle()}});
    }
    std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) { return b.height < a.height; });

    std::vector<Ref<SceneObject>> hits;
    for (const Target& target : targets) {
        if (hits.size() < limit) TreePicker(target.ray, hits, limit).Pick(target.canvas->GetTransform());
    }
    return hits;
}

void CanvasSystem::Draw(CanvasQueue& queue) {
    FollowScreen();
    Layout::Flush();
    Font::Get().BeginFrame();
    for (const Ref<Canvas>& canvas : _canvases) {
        RectTransform& rect = canvas->GetRectTransform();
        const Ref<Canvas> root = Canvas::RootOf(*canvas);
        // A root counts its own alpha once; otherwise 0.5 would become 0.25.
        const float fade = canvas->Alpha() * (root == canvas ? 1 : root->Alpha());
        const Color tint = Color::White().WithAlpha(InheritedBy(rect).alpha * fade);
        const CanvasGroup* group = rect.GetRoles().group.Get();
        // The canvas's own group counts only for this early exit. It stays out of `tint`, because
        // `PaintOwn` multiplies it in.
        if (tint.a * (group ? group->Alpha() : 1) < INVISIBLE) continue;

        if (root->GetRenderMode() == RenderMode::SCREEN) {
            const TreePainter painter(queue.OnScreen(canvas->SortingOrder()), {root->ScaleFactor(), true});
            painter.Paint(rect, {Mat4(), tint, std::nullopt});
        } else if (const Ref<Camera> camera = root->GetCamera()) {
            root->Fit();
            const std::optional<Resolution> resolution = ResolutionInWorld(rect, *camera);
            if (!resolution) continue;
            DrawList& list = queue.InWorld(rect.LocalToWorld(), rect.GetSceneObject().Layer(), canvas->SortingOrder());
            // The list is in the canvas's own space, and the matrix given to the queue places it
            // in the world.
            TreePainter(list, *resolution).Paint(rect, {rect.WorldToLocal(), tint, std::nullopt});
        }
    }
}

}  // namespace engine
