#pragma once

#include <map>

#include "engine/animation/animator.h"
#include "game/layer.h"
#include "gameplay/entities/health.h"

namespace game {

/// What all of a hero's animation components share: hooks for its health, and actions that last an exact time.
class CharacterAnimator : public EntityBehavior {
public:
    /// Actions play on `OVERRIDE_TOP`; hits and death on `OVERRIDE_ALWAYS`.
    enum AnimatorLayer { MOVE, OVERRIDE_TOP, OVERRIDE_ALWAYS };

    static void Describe(Type<CharacterAnimator>& type);

    bool IsDead() const { return isDead; }

    /// Plays a state for `interval` seconds, showing the effect meanwhile. Playing it again before that is over starts
    /// it afresh, and the earlier callback is never called.
    void PlayAnimWithInterval(int anim, float interval, int layer, const Ref<SceneObject>& effectToActivate = {},
                              Callback<> endAnimCallback = {});
    /// From the next frame on, the layer's state runs at the speed at which it lasts `desiredTime`.
    void SetAnimationTime(int layer, float desiredTime);
    /// Calls back once the layer is in another state, but not within two frames.
    void ListenToAnimationEnd(int hash, int layer, Callback<> callback);

protected:
    void OnCreated() override;

    virtual void DeathHandler() {}
    /// Not for the blow that kills.
    virtual void HitHandler() {}
    virtual void HealHandler() {}

    /// An effect that is unset is left alone.
    static void ShowEffect(const Ref<SceneObject>& effect, bool shown);

    Ref<Animator> animator;

private:
    void OnHealthInitialized() { isDead = false; }
    void OnHpUpdated(Ref<EntityBehavior> attacker, int delta);
    void OnDeath();

    Routine EndRoutine(float interval, int layer, Ref<SceneObject> effect, Callback<> ended);
    Routine SpeedRoutine(int layer, float desiredTime);
    Routine WatchStateRoutine(int hash, int layer, Callback<> left);

    Ref<InitEvent> initEvent;
    Ref<HpUpdateEvent> hpUpdateEvent;
    Ref<DeathEvent> deathEvent;

    std::map<int, RoutineHandle> _animToEndRoutine;
    bool isDead = false;
};

}  // namespace game
