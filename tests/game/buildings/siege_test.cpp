/*
 * Sends soldiers at standing buildings and measures the harm by stepping simulated time: the first
 * test looks for any damage at all, the second for the moment a tower stops being complete.
 */
#include "game/buildings/tower_defense_data.h"
#include "tests/game/army/battlefield_test.h"

namespace game {
namespace {

/// The shipped tuning, tried against standing buildings.
using SiegeTest = BattlefieldTest;

TEST_F(SiegeTest, EveryKindOfSoldierGetsCloseEnoughToHurtEveryKindOfBuilding) {
    // Without a range the tower cannot shoot the soldier down before its first blow.
    Content::Load<TowerDefenseData>("data/buildings/tower/defense")->attackRange = 0;
    const auto hero = Hero(blue, {});
    for (const char* kind : {"tower", "barracks", "market"}) {
        for (const Ref<UnitData>& soldier : {swordsman, archer, brute}) {
            const auto building = Building(kind, red, {6, 0, 1}, true);
            Advance(0.3);
            const auto unit = Soldier(soldier, hero, {-5, 0, 0});
            EXPECT_TRUE(AdvanceUntil([&] { return DamageOf(building) > 0; }, 4)) << soldier->unitName << ", " << kind;
            Destroy(unit->GetSceneObject());
            Destroy(building->GetSceneObject());
            Step();
        }
    }
}

TEST_F(SiegeTest, ATowerOutlastsAHandfulOfSoldiersButNotAnArmy) {
    const auto tower = Building("tower", red, {0, 0, 5}, true);
    const auto hero = Hero(blue, {});
    hero->GetHealth()->SetInvincible(true);
    const auto send = [&](int count) {
        // Every third soldier from the first is an archer: send(2) makes one archer and one
        // swordsman, send(20) seven and thirteen, lined up from x -2 to 1.8.
        for (int i = 0; i < count; ++i) Soldier(i % 3 ? swordsman : archer, hero, {i * 0.2f - 2, 0, -4});
    };

    send(2);
    Advance(15);
    EXPECT_TRUE(tower->Completed());
    send(20);
    EXPECT_TRUE(AdvanceUntil([&] { return !tower->Completed(); }, 20));
}

}  // namespace
}  // namespace game
