/*
 * Offers the UI's queries as static calls and keeps no state for them: raycasts go to the canvas
 * system, selection to the pointer router and the finger test to the input. Only the drag
 * threshold belongs to the component.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/pointer_router.h"

namespace engine {

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Name("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold, AtLeast{0, "a size cannot be negative"});
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(const Vec2& position) {
    return Engine::Slot<CanvasSystem>().Raycast(position, std::numeric_limits<std::size_t>::max());
}

Ref<SceneObject> EventSystem::Raycast(const Vec2& position) {
    const std::vector<Ref<SceneObject>> hits = Engine::Slot<CanvasSystem>().Raycast(position, 1);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(int finger) { return Input::IsOverUi(finger); }

void EventSystem::Select(const Ref<SceneObject>& object) { Engine::Slot<PointerRouter>().Select(object); }

// The router holds one settings pointer, so the component activated last is the one it refers to.
void EventSystem::OnActivated() { Engine::Slot<PointerRouter>().settings = this; }

}  // namespace engine
