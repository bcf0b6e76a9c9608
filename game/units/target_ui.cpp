/*
 * Moves a marker towards the average position of an army's targets and hides it while there are
 * none. Update glides the marker towards _averagePosition, and CheckTargets renews that goal at
 * intervals. Both rely on OnCreated, which finds the army's controller and stores the height the
 * marker keeps.
 */
#include "game/units/target_ui.h"

#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/units/runtime_target_data.h"

namespace game {

void TargetUI::Describe(Type<TargetUI>& type) {
    type.Name("Unit.UI.TargetUI")
        .Base<EntityBehavior>()
        .Field("_lerpSpeed", &TargetUI::_lerpSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("_target", &TargetUI::_target)
        .Inject("_runtimeTargetData", &TargetUI::_runtimeTargetData);
}

void TargetUI::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_target, "_target");
    _armyController = GetEntity()->GetEntityBehavior<ArmyController>();
    _initialY = _target->Position().y;
    _target->GetSceneObject().SetActive(false);
}

void TargetUI::ResetPosition() {
    _averagePosition = Flat(_armyController->GetTransform().Position()) + UP * _initialY;
    _target->SetPosition(_averagePosition);
}

void TargetUI::Update() {
    // The first check falls on the eleventh frame, and the next ones follow ten frames apart.
    if (_checkFramesCount >= CHECK_FRAMES_COUNT) {
        _checkFramesCount = 0;
        CheckTargets();
    }
    _target->SetPosition(Lerp(_target->Position(), _averagePosition, _lerpSpeed * Time::Delta()));
    ++_checkFramesCount;
}

void TargetUI::CheckTargets() {
    const Ref<ArmyData>& army = _armyController->GetArmyData();
    const bool attacking = _runtimeTargetData->GetCount(army) > 0;
    SceneObject& marker = _target->GetSceneObject();
    if (attacking != marker.IsActiveSelf()) {
        marker.SetActive(attacking);
        // ResetPosition sets the goal to the hero as well, so the targets' average must be written
        // after it; the marker then sets out from the hero.
        ResetPosition();
    }
    if (attacking) _averagePosition = Flat(_runtimeTargetData->GetAveragePosition(army)) + UP * _initialY;
}

}  // namespace game
