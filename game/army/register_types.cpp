/*
 * Adds the army's data assets, formation anchor, army controller and events to the type registry
 * that the caller passes in.
 */
#include "game/army/register_types.h"

#include "engine/types/type_registry.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/army/transform_formation.h"

namespace game {

void RegisterArmyTypes(TypeRegistry& types) {
    types.Add<ArmyData, ArmyDataSet, ArmyRuntimeSet, TransformFormation>();
    types.Add<ArmyController, ArmyControllerKilledEvent, ArmyRangeUpdatedEvent, ArmyOutEvent>();
}

}  // namespace game
