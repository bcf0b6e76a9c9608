/*
 * Builds the world that the hero tests share and gives them short verbs to act on it. SetUp spawns
 * the pool and the services, then a level with only a ground in it, and sets the match to PLAYING
 * last. Objects made through Put hang under the level's first root, so they go when the level is
 * unloaded. Steering raises the injected stick events, and loads go through the one injected
 * inventory, which keeps its amounts by a hero's Health.
 */
#pragma once

#include <fmt/format.h>

#include "engine/physics/box_collider.h"
#include "game/buildings/building_controller.h"
#include "game/economy/inventory_data.h"
#include "game/match/in_game_state.h"
#include "gameplay/input/stick_events.h"
#include "tests/game/game_test.h"

namespace game {

/// A bare level in a match that is being played, to put the shipped heroes on.
class HeroTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Spawn(R"({"components": {"ObjectsPool": {"defaultParent": "@"}}})");
        Spawn(R"({"components": {"ServicesManager": {}}, "children": {"Flow": {"template": "templates/game_flow"}}})");
        // The ground's box is 4 high and centred at y = -2, so its top lies at y = 0, where the
        // tests place their heroes.
        level = LoadField(
            "bare_level", 120,
            R"(, "Ground": {"layer": 8, "components": {"BoxCollider": {"center": [0, -2, 0], "size": [120, 4, 120]}}})");
        wood = Content::Load<ResourceRewardData>("data/resources/wood");
        stone = Content::Load<ResourceRewardData>("data/resources/stone");
        SetMatchState(InGameState::StateEnum::PLAYING);
    }

    static void SetMatchState(InGameState::StateEnum state) { Content::Injected<InGameState>()->SetState(state); }

    /// A copy of a shipped template in the level, with `components` laid over its own.
    Ref<SceneObject> Put(std::string_view path, const Vec3& position = {}, std::string_view components = "") {
        // Doubled braces are fmt's escape for single ones. `components` is pasted in as raw JSON
        // members, so it must bring its own quotes and no outer braces; left empty, it gives
        // "components": {}.
        return Spawn(fmt::format(R"({{"template": "templates/{}", "components": {{{}}}}})", path, components),
                     {level->Roots().front()->GetTransform(), position, std::nullopt});
    }
    /// A bot's hero that only stands there.
    Ref<SceneObject> PutDummy(std::string_view army, const Vec3& position = {}) {
        return Put(fmt::format("hero/{}", army), position,
                   R"("HeroAI": null, "FighterController": {"enabled": false})");
    }
    Ref<BuildingController> PutBuilding(std::string_view kind, std::string_view army, const Vec3& position,
                                        bool built) {
        // fmt writes a bool as true or false, which is valid JSON as it stands.
        const auto own =
            fmt::format(R"("BuildingController": {{"_armyData": "data/armies/{}", "_alreadyBuilt": {}}})", army, built);
        return Put(fmt::format("buildings/{}", kind), position, own)->GetComponent<BuildingController>();
    }
    // Stands on the ground: centred at 1.5 and 3 high, it reaches from y = 0 to 3. `width` runs
    // along x and `depth` along z. It names no layer and isn't put under the level's root.
    Ref<SceneObject> PutBlock(const Vec3& position, float width, float depth) {
        return Spawn(
            fmt::format(R"({{"components": {{"BoxCollider": {{"center": [0, 1.5, 0], "size": [{}, 3, {}]}}}}}})", width,
                        depth),
            {{}, position, std::nullopt});
    }

    static void Steer(const Vec3& direction) {
        Content::Injected<StickMoveEvent>()->Trigger(StickSide::ALL_SCREEN, direction, {}, true);
    }
    static void LetGo() { Content::Injected<StickUpEvent>()->Trigger(StickSide::ALL_SCREEN, true); }

    static Vec3 PositionOf(const Ref<SceneObject>& object) { return object->GetTransform().Position(); }
    static Ref<Health> HealthOf(const Ref<SceneObject>& object) { return object->GetComponent<Health>(); }
    static int HpLost(const Ref<Health>& health) { return health->StartHp() - health->CurrentHp(); }
    static void Kill(const Ref<SceneObject>& object) { HealthOf(object)->DecrementHp(1'000'000, nullptr, {}); }

    static InventoryData& Inventory() { return *Content::Injected<InventoryData>(); }
    static float Carried(const Ref<SceneObject>& hero, const Ref<ResourceRewardData>& kind) {
        return Inventory().GetAmount(HealthOf(hero), kind);
    }
    static void Give(const Ref<SceneObject>& hero, const Ref<ResourceRewardData>& kind, float amount) {
        Inventory().Collect(HealthOf(hero), kind, "test", amount);
    }

    Ref<Scene> level;
    Ref<ResourceRewardData> wood;
    Ref<ResourceRewardData> stone;
};

}  // namespace game
