/*
 * Aims at the middle of an element, asks the event system what a touch there would hit, and passes
 * finger events to the input device. A Press that succeeds leaves the finger down until Lift, with
 * any MoveTo calls in between.
 */
#include "engine/ui/scripted_finger.h"

#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace engine {

Vec2 ScriptedFinger::CenterOf(const SceneObject& element) {
    // Pending layout is settled first, or the point could come from a rectangle that is about to
    // move.
    Layout::Flush();
    const RectTransform& rect = RectTransform::Of(element);
    return LocalToScreenPoint(rect, rect.GetRect().Center());
}

// A hit on something below the element counts too, such as the label on a button.
bool ScriptedFinger::CanReach(const SceneObject& element) {
    const Vec2 center = CenterOf(element);
    const Ref<SceneObject> touched = EventSystem::Raycast(center);
    return Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(center) && touched &&
           touched->GetTransform().IsChildOf(element.GetTransform());
}

bool ScriptedFinger::Tap(const Ref<SceneObject>& element) const {
    if (!Press(element)) return false;
    Lift();
    return true;
}

bool ScriptedFinger::Press(const Ref<SceneObject>& element) const {
    if (!element || !CanReach(*element)) return false;
    InputDevice::PressFinger(_finger, CenterOf(*element));
    return true;
}

void ScriptedFinger::MoveTo(const Vec2& position) const { InputDevice::MoveFinger(_finger, position); }

void ScriptedFinger::Lift() const { InputDevice::LiftFinger(_finger); }

}  // namespace engine
