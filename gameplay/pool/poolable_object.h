#pragma once

#include "engine/scene/transform.h"
#include "gameplay/layer.h"

namespace gameplay {

enum class PoolObjectState {
    AVAILABLE,   ///< in the pool, and inactive
    IN_USE,      ///< handed out, and active
    CAN_RESPAWN  ///< on its way back to the pool
};

/// Marks a template whose copies the pool switches on and off, instead of making and destroying them.
/// Overrides of its hooks call the base first.
class PoolableObject : public Component {
public:
    static void Describe(Type<PoolableObject>& type);

    PoolObjectState State() const { return state; }
    void SetState(PoolObjectState value);
    bool AutoRespawn() const { return autoRespawn; }
    void SetAutoRespawn(bool value) { autoRespawn = value; }
    virtual void SetActive(bool active) { GetSceneObject().SetActive(active); }

    /// How often it has been handed out, by which a delayed step can tell that it now serves someone else.
    int Uses() const { return _uses; }

    Event<Ref<PoolableObject>> stateChangedEvent;

protected:
    void OnDeactivated() override;

private:
    friend class ObjectsPool;

    /// It goes back to the pool by itself when it is deactivated.
    bool autoRespawn = true;

    PoolObjectState state = PoolObjectState::IN_USE;
    int _uses = 0;
    /// Where the pool put it.
    Ref<Transform> _home;
    /// The pool handed it out and has not had it back.
    bool _handedOut = false;
};

}  // namespace gameplay
