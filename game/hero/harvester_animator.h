#pragma once

#include "game/hero/character_animator.h"
#include "game/hero/harverster_controller.h"

namespace game {

/// Plays a hero's strokes at a tree or a rock, and announces their hit frame.
class HarvesterAnimator : public CharacterAnimator {
public:
    static void Describe(Type<HarvesterAnimator>& type);

    /// The harvest clip calls this.
    void HarvestHitCallback() { _harvesterHitEvent->Trigger(*this); }

protected:
    void OnCreated() override;

private:
    void OnStrokeStarted(Ref<HarversterController> harvester);

    Ref<SceneObject> _harvestEffectToActivate;
    Ref<HarvesterStartHarvestEvent> _harvesterStartHarvestEvent;
    Ref<HarvesterHitEvent> _harvesterHitEvent;
};

}  // namespace game
