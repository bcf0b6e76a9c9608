#pragma once

#include "game/army/army_controller.h"
#include "game/army/army_data.h"
#include "game/buildings/building_controller.h"
#include "game/hero/character_entity.h"
#include "tools/playtest/game_run.h"

namespace playtest {

// What the driver reads of a match.

/// In the order of their seats.
const std::vector<Ref<ArmyData>>& Armies();
Ref<ArmyData> PlayerArmy();
/// Unset while it is dead.
Ref<ArmyController> HeroOf(const Ref<ArmyData>& army);
/// Of a part of a hero.
Ref<ArmyData> ArmyOf(const EntityBehavior& hero);
bool NodesStand();
/// The nearest hero or soldier of another army than the player's within `within` metres of the place, living or just
/// fallen, or none.
Ref<CharacterEntity> RivalNear(const Vec3& place, float within);

/// The army's building, standing or not, that has a `Role` such as `TowerDefense`.
Ref<BuildingController> BuildingOf(const Ref<ArmyData>& army, const TypeInfo& role);
template <class Role>
Ref<BuildingController> BuildingOf(const Ref<ArmyData>& army) {
    return BuildingOf(army, TypeOf<Role>());
}

/// Another part of the same entity.
template <class T>
Ref<T> PartOf(const Ref<EntityBehavior>& part) {
    return part->GetEntity()->GetEntityBehavior<T>();
}

}  // namespace playtest
