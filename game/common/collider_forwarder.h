/*
 * Takes the engine's contact callbacks and offers them as three events. Each passes the forwarder
 * itself along with the collision, so that one listener can serve several forwarders and tell them
 * apart.
 */
#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "game/layer.h"

namespace game {

/// Lets a component elsewhere hear this object's solid contacts.
class ColliderForwarder : public Component, public IContactHandler {
public:
    using ColliderDelegate = Event<ColliderForwarder&, const Collision&>;

    static void Describe(Type<ColliderForwarder>& type);

    // Looked up on this object at creation, so it is unset before then.
    const Ref<Collider>& GetCollider() const { return col; }

    void OnContactBegin(const Collision& collision) override;
    void OnContactStay(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;

    ColliderDelegate collideEnterEvent;
    ColliderDelegate collideStayEvent;
    ColliderDelegate collideExitEvent;

protected:
    void OnCreated() override;
    // Clearing here and on deactivation makes each active spell start with an empty list.
    void OnActivated() override { collisions.clear(); }
    void OnDeactivated() override { collisions.clear(); }

private:
    Ref<Collider> col;
    // Copies of the contacts begun and not yet ended in this active spell.
    std::vector<Collision> collisions;
};

}  // namespace game
