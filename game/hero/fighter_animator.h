#pragma once

#include "game/hero/character_animator.h"
#include "game/hero/fighter_controller.h"

namespace game {

/// Plays a hero's attack, and announces its hit frame.
class FighterAnimator : public CharacterAnimator {
public:
    static void Describe(Type<FighterAnimator>& type);

    /// The attack clip calls this.
    void FightHitCallback() { _fighterHitEvent->Trigger(*this); }

protected:
    void OnCreated() override;

private:
    void OnAttackStarted(Ref<FighterController> fighter);

    Ref<SceneObject> _attackEffectToActivate;
    Ref<FighterStartAttackEvent> _fighterStartAttackEvent;
    Ref<FighterHitEvent> _fighterHitEvent;
};

}  // namespace game
