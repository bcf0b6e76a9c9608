/*
 * Watches the screen on behalf of every live `CanvasHelper` and anchors each one's safe-area child
 * to match. The helpers share one `Screens` record in an engine slot, which holds the last seen
 * orientation, size and safe area next to the two events. `OnCreated` enters a helper in the list
 * and `OnDestroyed` takes it out. Each frame the first helper in the list compares the screen with
 * the record, raises the events and has all helpers re-anchor.
 */
#include "devtools/editor/canvas_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/toolkit/object_extensions.h"
#include "core/toolkit/text.h"
#include "engine/engine.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "engine/ui/canvas.h"

namespace devtools {
namespace {

struct Screens {
    Event<> orientationChanged;
    Event<> resolutionChanged;
    bool isLandscape = false;
    // In order of creation. The front entry does the polling in `Update`, so the order decides who
    // polls, not who gets re-anchored.
    std::vector<Ref<CanvasHelper>> helpers;
    bool initialized = false;
    bool lastLandscape = false;
    Vec2 lastResolution;
    Rect lastSafeArea;
};

Screens& State() { return Engine::Slot<Screens>(); }

// The comparison is strict, so a square screen counts as portrait.
bool Landscape() { return Screen::Width() > Screen::Height(); }
const char* OrientationName(bool landscape) { return landscape ? "LandscapeLeft" : "Portrait"; }

std::string RectText(const Rect& rect) {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", core::ToText(rect.x), core::ToText(rect.y),
                       core::ToText(rect.width), core::ToText(rect.height));
}

}  // namespace

void CanvasHelper::Describe(Type<CanvasHelper>& type) { type.Name("Tarvex.InGame.Editor.CanvasHelper"); }

Event<>& CanvasHelper::OnOrientationChange() { return State().orientationChanged; }
Event<>& CanvasHelper::OnResolutionChange() { return State().resolutionChanged; }
bool CanvasHelper::IsLandscape() { return State().isLandscape; }

void CanvasHelper::OnCreated() {
    Screens& state = State();
    // A duplicate entry would have its safe area applied twice for one change.
    if (std::ranges::find(state.helpers, Ref<CanvasHelper>(this)) == state.helpers.end()) state.helpers.push_back(this);
    canvas = GetComponent<Canvas>();
    // The match is by exact name, and the last match wins. Without one the transform stays unset
    // and `ApplySafeArea` does nothing.
    for (const Ref<SceneObject>& child : core::SceneObjectExtensions::GetChildren(GetSceneObject())) {
        if (child->Name() == "SafeArea") safeAreaTransform = RectTransform::From(child->GetTransform());
    }
    // Only the first helper takes the starting values. If a later one took them again, a change
    // not yet noticed by `Update` would be lost without an event.
    if (!state.initialized) {
        state.lastLandscape = Landscape();
        state.lastResolution = Screen::Size();
        state.lastSafeArea = Screen::SafeArea();
        state.initialized = true;
    }
}

// If the front helper goes, the next one moves up and takes over the polling.
void CanvasHelper::OnDestroyed() { std::erase(State().helpers, Ref<CanvasHelper>(this)); }

// Turns the safe area from pixels into anchors, which are fractions of the canvas. On a 1000 x
// 2000 canvas, an area at y 100 that is 1000 wide and 1800 high gives min (0, 0.05) and max (1,
// 0.95).
void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform || !canvas) return;
    const Rect area = Screen::SafeArea();
    const Rect pixels = canvas->PixelRect();
    // Both sizes are divisors below.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const Vec2 size(pixels.width, pixels.height);
    const Vec2 min = Vec2(area.x, area.y) / size;
    const Vec2 max = (Vec2(area.x, area.y) + Vec2(area.width, area.height)) / size;
    safeAreaTransform->SetAnchors({min, max});
    Log::Info("Applied SafeArea:\n Screen.orientation: " + std::string(OrientationName(Landscape())) +
              "\n Screen.safeArea.position: " + core::ToText(Vec2(area.x, area.y)) +
              "\n Screen.safeArea.size: " + core::ToText(Vec2(area.width, area.height)) +
              "\n Screen.width / height: (" + std::to_string(Screen::Width()) + ", " +
              std::to_string(Screen::Height()) + ")\n canvas.pixelRect.size: " + core::ToText(size) +
              "\n anchorMin: " + core::ToText(min) + "\n anchorMax: " + core::ToText(max));
}

void CanvasHelper::Update() {
    Screens& state = State();
    if (state.helpers.empty() || state.helpers.front() != this) return;
    const std::string at = core::ToText(Time::Now());
    // A turn also stores the new size, so the resolution check further down finds no difference:
    // going from 1080 x 1920 to 1920 x 1080 raises the orientation event alone.
    if (Landscape() != state.lastLandscape) {
        Log::Info(std::string("Orientation changed from ") + OrientationName(state.lastLandscape) + " to " +
                  OrientationName(Landscape()) + " at " + at);
        state.lastLandscape = Landscape();
        state.lastResolution = Screen::Size();
        // Set before the event, so that a listener that calls `IsLandscape` gets the new value.
        state.isLandscape = Landscape();
        state.orientationChanged.Invoke();
    }
    // Comes after the orientation event and before the resolution event, so resolution listeners
    // run with the new anchors in place, while orientation listeners still see the old ones.
    const Rect area = Screen::SafeArea();
    if (area.x != state.lastSafeArea.x || area.y != state.lastSafeArea.y || area.width != state.lastSafeArea.width ||
        area.height != state.lastSafeArea.height) {
        Log::Info("Safe Area changed from " + RectText(state.lastSafeArea) + " to " +
                  core::ToText(Vec2(area.width, area.height)) + " at " + at);
        state.lastSafeArea = area;
        for (const Ref<CanvasHelper>& helper : state.helpers) {
            if (helper) helper->ApplySafeArea();
        }
    }
    // Reached with a difference only when the size changed without a turn, as from 1080 x 1920 to
    // 720 x 1280.
    if (Screen::Size() != state.lastResolution) {
        Log::Info("Resolution changed from " + core::ToText(state.lastResolution) + " to (" +
                  std::to_string(Screen::Width()) + ", " + std::to_string(Screen::Height()) + ") at " + at);
        state.lastResolution = Screen::Size();
        state.resolutionChanged.Invoke();
    }
}

}  // namespace devtools
