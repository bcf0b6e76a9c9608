/*
 * Turns Bullet's contact manifolds into begin, stay and end calls. Report gathers the touches of
 * this step into a sorted list, compares it with the list of the step before, and delivers each
 * difference to both sides. Gathering is finished before the first handler runs. The two lists are
 * the only state kept between steps, so Report has to run once after each step.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/physics_actor.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

/// Solids this close still touch, so that a resting or sliding contact does not flicker.
constexpr float CONTACT_GAP = 0.02f;

}  // namespace

void ContactTracker::Report(btDispatcher& dispatcher) {
    std::swap(_before, _now);
    _now.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Gather(*dispatcher.getManifoldByIndexInternal(i));
    // The binary searches below need this order. The other list was sorted by the same key a step
    // ago.
    std::ranges::sort(_now, {}, &Touch::Key);

    const auto isAmong = [](const Touch& touch, const std::vector<Touch>& touches) {
        return std::ranges::binary_search(touches, touch.Key(), {}, &Touch::Key);
    };
    // Ends go out before begins. The key includes the trigger flag, so a collider that becomes a
    // trigger ends its solid contact first and then enters as a trigger.
    for (const Touch& touch : _before) {
        if (!isAmong(touch, _now)) Deliver(touch, Phase::END);
    }
    for (const Touch& touch : _now) {
        if (!isAmong(touch, _before)) {
            Deliver(touch, Phase::BEGIN);
        } else if (!touch.isAsleep) {
            Deliver(touch, Phase::STAY);
        }
    }
}

void ContactTracker::Gather(const btPersistentManifold& manifold) {
    const PhysicsActor& a = ActorOf(*manifold.getBody0());
    const PhysicsActor& b = ActorOf(*manifold.getBody1());
    Touch touch;
    touch.isTrigger = a.IsTrigger() || b.IsTrigger();
    touch.isAsleep = !a.GetObject().isActive() && !b.GetObject().isActive();

    const btManifoldPoint* deepest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Solids 0.01 apart still touch, while a trigger has to be reached or overlapped.
        if (point.getDistance() > (touch.isTrigger ? 0 : CONTACT_GAP)) continue;
        ContactPoint& added = touch.points[touch.pointCount++];
        added = {FromBullet(point.getPositionWorldOnA().lerp(point.getPositionWorldOnB(), 0.5f)),
                 FromBullet(point.m_normalWorldOnB)};
        if (deepest && deepest->getDistance() <= point.getDistance()) continue;
        deepest = &point;
        // Keeps the deepest point in front. Distances -0.01, -0.03, -0.02 end up as -0.03, -0.01,
        // -0.02, so only the first place is ordered.
        std::swap(added, touch.points.front());
    }
    // Bullet can keep a manifold for a pair that is merely near, which is no touch.
    if (!deepest) return;

    const auto sideOf = [](const PhysicsActor& actor, int part) {
        return Side{actor.ColliderAt(part), actor.Body(), actor.ColliderAt(part)->Activations()};
    };
    // One actor may hold several colliders. The deepest point decides which two of them the whole
    // manifold counts for.
    touch.older = sideOf(a, deepest->m_index0);
    touch.younger = sideOf(b, deepest->m_index1);
    if (touch.younger.collider < touch.older.collider) {
        std::swap(touch.older, touch.younger);
        // Bullet's normal points from the second body towards the first, which is away from the
        // other as the first sees it. Once the sides are swapped it has to be turned around.
        for (ContactPoint& point : touch.points) point.normal = -point.normal;
    }
    _now.push_back(touch);
}

void ContactTracker::Deliver(const Touch& touch, Phase phase) {
    // A destroyed collider hears nothing more, but the one that it touched hears the end: without it, that one would
    // hold on to the contact for good.
    if ((!touch.older.collider || !touch.younger.collider) && phase != Phase::END) return;

    // Starts as the older side sees it. The end of each pass swaps the colliders and turns the
    // normals, which makes it the younger side's record.
    Collision collision{touch.younger.collider, touch.older.collider, touch.points, touch.pointCount};
    for (const Side* side : {&touch.older, &touch.younger}) {
        // Looked up again for each side, since a handler of the older one may have destroyed the
        // younger.
        if (side->collider) {
            SceneObject& object = side->collider->GetSceneObject();
            Deliver(object, collision, touch.isTrigger, phase);
            // A body on the collider's own object has already been told, and would otherwise hear
            // of the contact twice.
            if (side->body && &side->body->GetSceneObject() != &object) {
                Deliver(side->body->GetSceneObject(), collision, touch.isTrigger, phase);
            }
        }
        std::swap(collision.collider, collision.ownCollider);
        for (ContactPoint& point : collision.points) point.normal = -point.normal;
    }
}

void ContactTracker::Deliver(SceneObject& object, const Collision& collision, bool isTrigger, Phase phase) {
    // In the order of `Phase`.
    static constexpr std::array CONTACT_HOOKS{&IContactHandler::OnContactBegin, &IContactHandler::OnContactStay,
                                              &IContactHandler::OnContactEnd};
    static constexpr std::array TRIGGER_HOOKS{&ITriggerHandler::OnTriggerEnter, &ITriggerHandler::OnTriggerStay,
                                              &ITriggerHandler::OnTriggerExit};
    const auto hook = static_cast<std::size_t>(phase);
    if (isTrigger) {
        object.Notify<ITriggerHandler>(
            [&](ITriggerHandler& handler) { (handler.*TRIGGER_HOOKS[hook])(collision.collider); });
    } else {
        object.Notify<IContactHandler>([&](IContactHandler& handler) { (handler.*CONTACT_HOOKS[hook])(collision); });
    }
}

}  // namespace engine
