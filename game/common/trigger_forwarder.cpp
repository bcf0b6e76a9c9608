/*
 * Republishes trigger callbacks as events and remembers which colliders are inside, so that
 * deactivation can raise an exit event for each one still held.
 */
#include "game/common/trigger_forwarder.h"

#include "engine/physics/collider.h"

namespace game {

void TriggerForwarder::Describe(Type<TriggerForwarder>& type) { type.Name("TriggerForwarder"); }

void TriggerForwarder::OnCreated() { col = GetComponent<Collider>(); }

void TriggerForwarder::OnTriggerEnter(const Ref<Collider>& other) {
    triggerEnterEvent.Invoke(*this, other);
    others.push_back(other);
}

void TriggerForwarder::OnTriggerStay(const Ref<Collider>& other) { triggerStayEvent.Invoke(*this, other); }

void TriggerForwarder::OnTriggerExit(const Ref<Collider>& other) {
    if (const auto found = std::ranges::find(others, other); found != others.end()) others.erase(found);
    triggerExitEvent.Invoke(*this, other);
}

void TriggerForwarder::OnDeactivated() {
    // Walks a copy, since a listener that leads to OnTriggerExit would erase from others during
    // the loop.
    for (const Ref<Collider>& other : std::vector(others)) triggerExitEvent.Invoke(*this, other);
    others.clear();
}

}  // namespace game
