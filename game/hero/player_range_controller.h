#pragma once

#include "engine/render/virtual_camera.h"
#include "game/army/army_controller.h"
#include "game/hero/range_controller.h"

namespace game {

/// Shows the player's army's reach as a disc, and widens the view as the army grows.
class PlayerRangeController : public EntityBehavior {
public:
    static void Describe(Type<PlayerRangeController>& type);

    void ProcessRange(const RangeData::RangeStep& step);

protected:
    void OnCreated() override;

private:
    void OnRangeUpdated() { ProcessRange(*_armyController->CurrentRangeStep()); }
    Routine ZoomRoutine();

    Ref<RangeData> rangeData;
    Ref<VirtualCamera> _virtualCamera;
    Ref<RangeController> _rangeController;
    Ref<ArmyRangeUpdatedEvent> _armyRangeUpdatedEvent;
    Ref<ArmyController> _armyController;

    float _initialFOV = 0;
    float _targetFOV = 0;
    RoutineHandle _zoom;
};

}  // namespace game
