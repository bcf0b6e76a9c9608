/*
 * Passes this object's contact callbacks on as events with itself as the sender, and keeps a list
 * of the contacts that have begun and not ended.
 */
#include "game/common/collider_forwarder.h"

#include "engine/physics/collider.h"

namespace game {

void ColliderForwarder::Describe(Type<ColliderForwarder>& type) { type.Name("ColliderForwarder"); }

void ColliderForwarder::OnCreated() { col = GetComponent<Collider>(); }

void ColliderForwarder::OnContactBegin(const Collision& collision) {
    collideEnterEvent.Invoke(*this, collision);
    collisions.push_back(collision);
}

void ColliderForwarder::OnContactStay(const Collision& collision) { collideStayEvent.Invoke(*this, collision); }

void ColliderForwarder::OnContactEnd(const Collision& collision) {
    // Takes out one equal entry at most. An end whose begin is no longer listed, as after a
    // deactivation, still raises the event.
    if (const auto found = std::ranges::find(collisions, collision); found != collisions.end()) collisions.erase(found);
    collideExitEvent.Invoke(*this, collision);
}

}  // namespace game
