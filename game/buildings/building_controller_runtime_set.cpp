/*
 * Answers which buildings an army can attack and which it owns, by walking the whole set on each
 * call. The two attack queries share IsTargetFor but differ in reach: one takes the caller's
 * squared range, the other uses the attack range of each building.
 */
#include "game/buildings/building_controller_runtime_set.h"

#include "game/army/army_controller.h"
#include "game/buildings/building_controller.h"

namespace game {
namespace {

// A building without health cannot be hit, and one without an army is a target for any army.
bool IsTargetFor(const Ref<BuildingController>& building, const ArmyController& attacker) {
    return building && building->Completed() && building->GetHealth() &&
           building->GetArmyData() != attacker.GetArmyData();
}

}  // namespace

void BuildingControllerRuntimeSet::Describe(Type<BuildingControllerRuntimeSet>& type) {
    type.Name("Building.Data.BuildingControllerRuntimeSet");
}

Ref<BuildingController> BuildingControllerRuntimeSet::GetOpponentClosestBuildingInsideRadius(
    const Ref<ArmyController>& army, float sqrRange, const Vec3& position) const {
    Ref<BuildingController> closest;
    float least = INFINITE;
    for (const Ref<BuildingController>& building : List()) {
        if (!IsTargetFor(building, *army)) continue;
        const float sqrDistance = SqrLength(building->GetEntityRuntimeData().position - position);
        // The range is squared and inclusive: 25 still reaches a building exactly 5 away. At equal
        // distances the first in the set wins.
        if (sqrDistance <= sqrRange && sqrDistance < least) {
            closest = building;
            least = sqrDistance;
        }
    }
    return closest;
}

int BuildingControllerRuntimeSet::GetOpponentBuildingsInsideRadius(const Ref<ArmyController>& army,
                                                                   const Vec3& position,
                                                                   std::span<Ref<BuildingController>> buildings) const {
    std::size_t count = 0;
    for (const Ref<BuildingController>& building : List()) {
        // Stops when the span is full, so the result follows the order of the set, not nearness.
        // Entries past the returned count are left untouched.
        if (count == buildings.size()) break;
        if (IsTargetFor(building, *army) &&
            SqrLength(building->GetTransform().Position() - position) <= building->AttackSqrRange()) {
            buildings[count++] = building;
        }
    }
    return static_cast<int>(count);
}

std::vector<Ref<BuildingController>> BuildingControllerRuntimeSet::GetBuildingControllers(
    const Ref<ArmyData>& army) const {
    std::vector<Ref<BuildingController>> standing;
    for (const Ref<BuildingController>& building : List()) {
        // Health is not required here, unlike for a target.
        if (building && building->Completed() && building->GetArmyData() == army) standing.push_back(building);
    }
    return standing;
}

}  // namespace game
