/*
 * Measures a piece of world UI and moves it, while the layout it registers with drives both.
 * Starting records where the mover hangs. Each activation looks up the groups and the enclosing
 * piece afresh before joining the layout, and deactivation leaves it, puts the mover back and
 * restores the canvas to full alpha. `Rest` returns to the recorded place, but `Shift` adds to
 * wherever the mover is now, so repeated shifts build up.
 */
#include "gameplay/widgets/clear_of_hud.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen_projector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "gameplay/widgets/world_layout.h"

namespace gameplay {

void ClearOfHud::Describe(Type<ClearOfHud>& type) {
    type.Name("TarvexHealth.UI.ClearOfHud")
        .Field("_fadeTime", &ClearOfHud::_fadeTime, AtLeast{0, "a time cannot be negative"})
        .Field("_clearOfInSight", &ClearOfHud::_clearOfInSight)
        .Field("_standing", &ClearOfHud::_standing)
        .Field("_rises", &ClearOfHud::_rises)
        .Field("_aside", &ClearOfHud::_aside)
        .Field("_mostRise", &ClearOfHud::_mostRise, AtLeast{0, "a height cannot be negative"});
}

std::optional<Rect> ClearOfHud::Drawn() const {
    // Faded out from above, it draws nothing.
    for (const Ref<CanvasGroup>& group : _groupsAbove)
        if (group && group->Alpha() <= FADED_OUT) return std::nullopt;
    return _drawn.Measure(GetRectTransform(), false);
}

void ClearOfHud::OnStarted() {
    _restPosition = Mover().LocalPosition();
    _pressable = static_cast<bool>(GetSceneObject().GetComponentInChildren<Selectable>(Inactive::INCLUDE));
    _started = true;
}

void ClearOfHud::OnActivated() {
    _groupsAbove.clear();
    _within = {};
    // The walk starts at the parent because the measuring already checks a group on the object
    // itself. It runs to the root for the groups, while `_within` keeps the nearest piece found.
    for (const Transform* node = GetTransform().Parent().Get(); node; node = node->Parent().Get()) {
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) _groupsAbove.push_back(group);
        if (!_within) _within = node->GetComponent<ClearOfHud>();
    }
    _lastAt.reset();
    Engine::Slot<WorldLayout>().Add(this);
}

void ClearOfHud::OnDeactivated() {
    Engine::Slot<WorldLayout>().Remove(this);
    // Before the start `_restPosition` is still zero, and resting would throw the mover to its
    // parent's origin.
    if (_started) Rest();
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetAlpha(1);
}

void ClearOfHud::Rest() { Mover().SetLocalPosition(_restPosition); }

void ClearOfHud::Shift(const Vec2& pixels) {
    if (pixels == Vec2(0)) return;
    const Ref<Canvas> root = Canvas::RootOf(*this);
    const Ref<Camera> camera = root ? root->GetCamera() : Camera::Main();
    if (!camera) return;
    // World units per pixel at the mover's depth, from its own width on the screen.
    RectTransform& mover = Mover();
    const Vec3 left = mover.TransformPoint(Vec3(0)), right = mover.TransformPoint(Vec3(1, 0, 0));
    const ScreenProjector project(*camera);
    const float across = Distance(Vec2(project(right)), Vec2(project(left)));
    // A mover seen edge-on or scaled to nothing covers no pixels, and the division below needs
    // some.
    if (across <= 0) return;
    // If one local unit spans 0.01 in the world and 2 pixels on the screen, a pixel is worth
    // 0.005, and a shift by 10 pixels moves the mover 0.05 along the camera's axes.
    const float perPixel = Distance(left, right) / across;
    const Transform& view = camera->GetTransform();
    mover.SetPosition(mover.Position() + (view.Right() * pixels.x + view.Up() * pixels.y) * perPixel);
}

}  // namespace gameplay
