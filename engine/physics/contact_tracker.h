#pragma once

#include <vector>

#include "engine/physics/bullet_world.h"
#include "engine/physics/contact.h"

namespace engine {

class Rigidbody;

/// Compares what touches after a step with what touched before it, and tells the handlers, older colliders first.
class ContactTracker {
public:
    /// The handlers may change the world freely: it has been read before the first of them runs.
    void Report(btDispatcher& dispatcher);

private:
    enum class Phase { BEGIN, STAY, END };

    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        int activation = 0;
    };

    struct Touch {
        auto Key() const {
            return std::tuple(older.collider.Handle().generation, younger.collider.Handle().generation,
                              older.activation, younger.activation, isTrigger);
        }

        Side older;
        Side younger;
        bool isTrigger = false;
        bool isAsleep = false;
        /// As the older sees them.
        decltype(Collision::points) points;
        int pointCount = 0;
    };

    void Gather(const btPersistentManifold& manifold);
    static void Deliver(const Touch& touch, Phase phase);
    static void Deliver(SceneObject& object, const Collision& collision, bool isTrigger, Phase phase);

    /// Both in order of their keys.
    std::vector<Touch> _now;
    std::vector<Touch> _before;
};

}  // namespace engine
