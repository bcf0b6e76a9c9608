/*
 * Answers the start of a stroke by playing the harvest clip, and passes the clip's hit frame on as
 * the event that makes the stroke count. Describe registers the callback under a string name, so
 * renaming it affects whatever refers to it by that name.
 */
#include "game/hero/harvester_animator.h"

#include "engine/math/name_hash.h"

namespace game {

namespace {

const int HARVEST_ANIM = NameHash("Harvest");

}  // namespace

void HarvesterAnimator::Describe(Type<HarvesterAnimator>& type) {
    type.Name("Harvester.Behaviour.HarvesterAnimator")
        .Base<CharacterAnimator>()
        .Field("_harvestEffectToActivate", &HarvesterAnimator::_harvestEffectToActivate)
        .Inject("_harvesterStartHarvestEvent", &HarvesterAnimator::_harvesterStartHarvestEvent)
        .Inject("_harvesterHitEvent", &HarvesterAnimator::_harvesterHitEvent)
        .Method("HarvestHitCallback", &HarvesterAnimator::HarvestHitCallback);
}

void HarvesterAnimator::OnCreated() {
    CharacterAnimator::OnCreated();
    // Hidden from the start, so that the effect does not show before the first stroke.
    ShowEffect(_harvestEffectToActivate, false);
    Listen(_harvesterStartHarvestEvent, &HarvesterAnimator::OnStrokeStarted);
}

void HarvesterAnimator::OnStrokeStarted(Ref<HarversterController> harvester) {
    // The interval is read at each stroke from the same data that times the strokes, which keeps
    // clip and strokes in step.
    PlayAnimWithInterval(HARVEST_ANIM, harvester->GetHarvestData()->harverstInterval, OVERRIDE_TOP,
                         _harvestEffectToActivate);
}

}  // namespace game
