#pragma once

#include <fmt/format.h>

#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/building_controller.h"
#include "game/hero/character_mover.h"
#include "game/level/world_bounds_data.h"
#include "game/match/in_game_state.h"
#include "game/resources/resource_reward_data.h"
#include "game/units/unit_controller.h"
#include "tests/game/game_test.h"

namespace game {

/// An empty level in play, for the shipped soldiers and buildings and for heroes that do nothing but command.
class BattlefieldTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        level = LoadField("battlefield", 200);
        field = level->Roots().front()->GetTransform();
        Content::Injected<WorldBoundsData>()->bounds = {{}, {180, 0, 180}};
        Content::Injected<InGameState>()->SetState(InGameState::StateEnum::PLAYING);
        armies = Content::Injected<ArmyRuntimeSet>();
        blue = Content::Load<ArmyData>("data/armies/blue");
        red = Content::Load<ArmyData>("data/armies/red");
        // Analytics hears only of the player's army, and is not running here.
        blue->isPlayer = false;
        swordsman = Content::Load<UnitData>("data/units/swordsman");
        archer = Content::Load<UnitData>("data/units/archer");
        brute = Content::Load<UnitData>("data/units/brute");
        wood = Content::Load<ResourceRewardData>("data/resources/wood");
        stone = Content::Load<ResourceRewardData>("data/resources/stone");
    }

    /// It has 1000 hit points, and its soldiers fight within about 7 of it, or 10.6 once there are five.
    /// `more` are further components, each followed by a comma.
    Ref<ArmyController> Hero(const Ref<ArmyData>& army, const Vec3& position, std::string_view more = "") {
        const std::string json = fmt::format(R"({{
            "components": {{
                "Entity": {{}}, "CharacterEntity": {{"_weight": 10}}, {}
                "Health": {{"_healthData": {{"startHp": 1000}}}},
                "CharacterMover": {{"characterData": {{}}, "rotateTransform": "@Body"}},
                "ArmyController": {{"_armyData": "{}",
                                   "rangeData": {{"ranges": [{{"count": 0, "range": 10}}, {{"count": 5, "range": 15}}]}}}}
            }},
            "children": {{"Marker": {{}}, "Body": {{"template": "templates/units/formation"}}}}}})",
                                             more, army->Path());
        return Spawn<ArmyController>(json, {.parent = field, .position = position});
    }

    Ref<UnitController> Soldier(const Ref<UnitData>& kind, const Ref<ArmyController>& hero, const Vec3& position) {
        const auto unit = Instantiate(kind->unitControllerTemplate, {.parent = field, .position = position});
        unit->Init(hero, hero->RotateTransform());
        return unit;
    }

    /// One that stands where it is put and does nothing.
    Ref<UnitController> Dummy(const Ref<ArmyController>& hero, const Vec3& position) {
        const auto unit = Soldier(brute, hero, position);
        unit->SetFlying(true);
        return unit;
    }

    /// "tower", "barracks" or "market". `more` are overrides of its components, each followed by a comma.
    Ref<BuildingController> Building(std::string_view kind, const Ref<ArmyData>& army, const Vec3& position, bool built,
                                     std::string_view more = "") {
        const std::string json = fmt::format(R"({{"template": "templates/buildings/{}", "components": {{ {}
            "BuildingController": {{"_armyData": "{}", "_alreadyBuilt": {}}}}}}})",
                                             kind, more, army->Path(), built);
        return Spawn<BuildingController>(json, {.parent = field, .position = position});
    }

    template <class T>
    static Ref<T> PartOf(const Ref<EntityBehavior>& part) {
        return part->GetEntity()->GetEntityBehavior<T>();
    }
    static int DamageOf(const Ref<EntityBehavior>& part) {
        return PartOf<Health>(part)->StartHp() - PartOf<Health>(part)->CurrentHp();
    }
    static Vec3 PositionOf(const Ref<Component>& part) { return part->GetTransform().Position(); }

    /// Counts the events of a global channel from now on.
    template <class Channel>
    static std::shared_ptr<const int> Count() {
        const auto count = std::make_shared<int>();
        Content::Injected<Channel>()->AddEventListener([count](const auto&...) { ++*count; });
        return count;
    }

    Ref<Scene> level;
    Ref<Transform> field;
    Ref<ArmyRuntimeSet> armies;
    Ref<ArmyData> blue, red;
    Ref<UnitData> swordsman, archer, brute;
    Ref<ResourceRewardData> wood, stone;
};

}  // namespace game
