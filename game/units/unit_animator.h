#pragma once

#include "engine/render/baked_animator.h"
#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

/// Has a soldier idle or run by how far it has lately moved, unless it is attacking.
class UnitAnimator : public EntityBehavior {
public:
    /// But for `NONE`, these are the indexes of the baked clips.
    enum class ANIM_STATES { IDLE, RUN, ATTACK, NONE };

    static constexpr int SAVE_POS_FRAMES_COUNT = 10;

    static void Describe(Type<UnitAnimator>& type);

    void StartAttack();
    /// The attack's clip stays until the next sample picks another.
    void EndAttack() { _currentAnimIndex = ANIM_STATES::NONE; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Update() override;
    void Play(ANIM_STATES state, float fadeSeconds);

    /// Moving no further than this between two samples counts as standing.
    float _idleMag = 0.1f;
    Ref<BakedAnimator> _bakedAnimator;

    ANIM_STATES _currentAnimIndex = ANIM_STATES::IDLE;
    Vec3 _prevPos;
    int _framesCount = 0;
};

}  // namespace game
