#pragma once

#include <span>
#include <vector>

#include "game/layer.h"
#include "gameplay/sets/runtime_set.h"

namespace game {

class ArmyController;
class ArmyData;
class BuildingController;

/// Every building of the match, built or not. Its queries give only those that stand.
class BuildingControllerRuntimeSet : public GenericRuntimeSet<Ref<BuildingController>> {
public:
    static void Describe(Type<BuildingControllerRuntimeSet>& type);

    Ref<BuildingController> GetOpponentClosestBuildingInsideRadius(const Ref<ArmyController>& army, float sqrRange,
                                                                   const Vec3& position) const;
    /// Fills the front of `buildings` with those that can be hit from `position`, as many as fit, and says how many.
    int GetOpponentBuildingsInsideRadius(const Ref<ArmyController>& army, const Vec3& position,
                                         std::span<Ref<BuildingController>> buildings) const;
    std::vector<Ref<BuildingController>> GetBuildingControllers(const Ref<ArmyData>& army) const;
};

}  // namespace game
