/*
 * Holds what components share: switching on and off, routines, clean-ups and removal. Changes of
 * activity and removal are handed to the current `World`, and routines to the engine's one
 * scheduler. The component keeps handles to its routines in attachments that are allocated on
 * first need, so that it can stop them all when it is destroyed.
 */
#include "engine/scene/component.h"

#include "engine/async/routine_scheduler.h"
#include "engine/engine.h"
#include "engine/scene/component_attachments.h"
#include "engine/scene/world.h"

namespace engine {

void ThrowMissing(std::string_view field) { throw ArgumentError("Missing " + std::string(field)); }

Component::Component() = default;
Component::~Component() { StopAllRoutines(); }

void Component::Describe(Type<Component>& type) {
    type.Name("Component").Field("enabled", &Component::enabled).Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const { return _sceneObject->Path() + ":" + std::string(GetType().ShortName()); }

void Component::SetEnabled(bool value) {
    // The new value is stored before the world looks at it, and setting the same value again costs
    // no refresh.
    if (std::exchange(enabled, value) != value) World::Current().RefreshActivity(*this);
}

void Component::SetIdleHooks(std::uint8_t hooks) {
    _idleHooks = hooks;
    // Those that become idle leave their lists at their next run.
    if (_activated) World::Current().Enlist(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the scene object's activity counts here: a disabled component on an active object can
    // still start routines.
    if (_destroyed || !_sceneObject->IsActiveInHierarchy()) return {};
    std::vector<RoutineHandle>& routines = GetAttachments().routines;
    // Only when the list is full, and then with room to spare: a host of hundreds would otherwise walk them all each
    // time.
    if (routines.size() == routines.capacity()) {
        std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
        // A full list of 8 with 8 running grows to 16; with 3 running it shrinks to 3 and keeps
        // its room for 8.
        routines.reserve(routines.size() * 2);
    }

    RoutineScheduler& scheduler = Engine::Slot<RoutineScheduler>();
    // Stored before the first step, so that a `StopAllRoutines` during that step reaches it too.
    // The handle is a copy, because the step may start more routines and so move the vector's
    // elements.
    const RoutineHandle handle = routines.emplace_back(scheduler.Add(*this, std::move(routine)));
    scheduler.TakeFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines() {
    if (!_attachments) return;
    // Stopping runs the destructors of a routine's locals, which may start others.
    for (const RoutineHandle& routine : std::exchange(_attachments->routines, {})) routine.Stop();
}

void Component::AtDestruction(std::function<void()> cleanUp) {
    GetAttachments().cleanUps.push_back(std::move(cleanUp));
}

Component::Attachments& Component::GetAttachments() {
    if (!_attachments) _attachments = std::make_unique<Attachments>();
    return *_attachments;
}

// The bit is set on the type, so one call that lands here speaks for all components of that type.
void Component::FixedUpdate() { GetType().idleHooks |= BitOf(FrameHook::FIXED_UPDATE); }
void Component::Update() { GetType().idleHooks |= BitOf(FrameHook::UPDATE); }
void Component::LateUpdate() { GetType().idleHooks |= BitOf(FrameHook::LATE_UPDATE); }

void Destroy(const Ref<Component>& component) {
    if (!component || !component->GetSceneObject().GetScene()) return;
    if (component == &component->GetTransform()) throw InvalidOperationError("A transform goes only with its object");
    World::Current().Doom(*component);
}

}  // namespace engine
