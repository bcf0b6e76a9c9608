/*
 * Answers questions about the running match by looking up the game's shared sets each time, and
 * keeps nothing itself, so an answer holds only for the moment.
 */
#include "tools/playtest/match_view.h"

#include "engine/content/content.h"
#include "game/army/army_runtime_set.h"
#include "game/resources/resource_controller.h"

namespace playtest {

const std::vector<Ref<ArmyData>>& Armies() { return Content::Injected<ArmyDataSet>()->List(); }

Ref<ArmyData> PlayerArmy() {
    // One of the armies must be the player's, since the search result is dereferenced as it is.
    return *std::ranges::find_if(Armies(), [](const Ref<ArmyData>& army) { return army->isPlayer; });
}

Ref<ArmyController> HeroOf(const Ref<ArmyData>& army) {
    return Content::Injected<ArmyRuntimeSet>()->GetArmyController(army);
}

Ref<ArmyData> ArmyOf(const EntityBehavior& hero) {
    return hero.GetEntity()->GetEntityBehavior<ArmyController>()->GetArmyData();
}

bool NodesStand() { return Content::Injected<ResourcesControllerIngameSet>()->Count() > 0; }

Ref<CharacterEntity> RivalNear(const Vec3& place, float within) {
    // The set is given the square of the radius: 5 m is passed as 25.
    return Content::Injected<ArmyRuntimeSet>()->GetClosestOpponent(PlayerArmy(), within * within, place);
}

Ref<BuildingController> BuildingOf(const Ref<ArmyData>& army, const TypeInfo& role) {
    for (const Ref<BuildingController>& building : Content::Injected<BuildingControllerRuntimeSet>()->List()) {
        if (building->GetArmyData() == army && building->GetEntity()->GetTypeToBehavior(role.name)) return building;
    }
    return {};
}

}  // namespace playtest
