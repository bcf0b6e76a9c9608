/*
 * Turns the army's current range step into a disc size and a camera field of view. OnCreated
 * measures the camera once, gives the disc its materials and hides it. After that the army's range
 * event leads to ProcessRange, which shows the disc and starts the zoom and the disc's tween with
 * the same duration.
 */
#include "game/hero/player_range_controller.h"

#include "engine/system/time.h"

namespace game {

void PlayerRangeController::Describe(Type<PlayerRangeController>& type) {
    type.Name("Player.Behaviour.PlayerRangeController")
        .Base<EntityBehavior>()
        .Inject("rangeData", &PlayerRangeController::rangeData)
        .Sibling("_virtualCamera", &PlayerRangeController::_virtualCamera)
        .Sibling("_rangeController", &PlayerRangeController::_rangeController)
        .Inject("_armyRangeUpdatedEvent", &PlayerRangeController::_armyRangeUpdatedEvent)
        .Sibling("_armyController", &PlayerRangeController::_armyController);
}

void PlayerRangeController::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_virtualCamera, "_virtualCamera");
    Require(_rangeController, "_rangeController");
    Listen(_armyRangeUpdatedEvent, &PlayerRangeController::OnRangeUpdated);
    // Steps scale this first value, not the current view, so they never compound: from 60, a
    // coefficient of 1.5 aims at 90 whatever step came before.
    _initialFOV = _virtualCamera->FieldOfView();
    _rangeController->SetMaterials(_armyController->GetArmyData()->GetMaterialsByData(rangeData));
    _rangeController->GetSceneObject().SetActive(false);
}

void PlayerRangeController::ProcessRange(const RangeData::RangeStep& step) {
    _targetFOV = step.camDeZoomCoef * _initialFOV;
    // Two zooms at once would overshoot, and the view would jump as each one ended.
    _zoom.Stop();
    _zoom = StartRoutine(ZoomRoutine());
    _rangeController->GetSceneObject().SetActive(true);
    _rangeController->SetRange(step.range, rangeData->camTweenTime);
}

Routine PlayerRangeController::ZoomRoutine() {
    // The step count is fixed at the start: 5 seconds at 0.25 a frame give 20 steps. With no time
    // passing it is 0, so the loop and its division are skipped and the view goes straight to its
    // target.
    const int frames = Time::Delta() > 0 ? TruncateToInt(rangeData->camTweenTime / Time::Delta()) : 0;
    const float way = _targetFOV - _virtualCamera->FieldOfView();
    for (int frame = 0; frame < frames; ++frame) {
        _virtualCamera->SetFieldOfView(_virtualCamera->FieldOfView() + way / static_cast<float>(frames));
        co_await NextFrame();
    }
    // Lands exactly on the target, whatever rounding the added steps have gathered.
    _virtualCamera->SetFieldOfView(_targetFOV);
}

}  // namespace game
