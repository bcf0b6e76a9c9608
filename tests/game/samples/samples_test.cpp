/*
 * Plays the two sample scenes through as a visitor would: an enemy that runs into walls until the
 * game is won, and a dummy whose hit points follow three buttons. The first test drives the level
 * manager directly, the second clicks buttons through their events. A third spawns a panel with
 * one button set and reads the problem it reports.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/samples/enemy_controller.h"
#include "game/samples/sample_level_manager.h"
#include "gameplay/flow/game_flow.h"
#include "tests/game/hero/hero_test.h"

namespace game {
namespace {

class SamplesTest : public HeroTest {
protected:
    // Passes over the set-up of HeroTest and calls the engine's, since the samples load scenes of
    // their own.
    void SetUp() override { EngineTest::SetUp(); }

    void Click(std::string_view button) {
        FindSceneObject(button)->GetComponent<Button>()->onClick.Invoke();
        Advance(0.2);
    }
};

TEST_F(SamplesTest, TheEnemyWearsItselfOutOnFourWallsAndTheGameIsWon) {
    Scenes::Load("samples/level_scene");
    const auto flow = GameFlow::Instance();
    flow->Init();
    const auto manager = FindComponent<SampleLevelManager>();
    manager->BuildLevel();
    manager->SpawnPlayer();
    const auto player = FindComponent<SkinnedMeshRenderer>();
    const auto enemy = FindComponent<SpriteRenderer>();
    EXPECT_EQ(player->GetTransform().Position(), Vec3(0, 2, 0));
    Advance(1);
    EXPECT_EQ(enemy->GetTransform().Position(), Vec3());

    manager->EnableEnemy();
    // Each wall adds a quarter of red. The flag is checked before every hit, so that the win
    // cannot come ahead of the fourth.
    for (const float red : {0.25f, 0.5f, 0.75f, 1.0f}) {
        EXPECT_FALSE(flow->GetBool(GameFlowParameters::HasWon));
        const Color before = enemy->GetColor();
        ASSERT_TRUE(AdvanceUntil([&] { return enemy->GetColor() != before; }));
        EXPECT_FLOAT_EQ(enemy->GetColor().r, red);
    }
    EXPECT_TRUE(flow->GetBool(GameFlowParameters::HasWon));

    manager->ClearLevel();
    Step();
    EXPECT_FALSE(enemy || player);
}

TEST_F(SamplesTest, TheButtonsHurtHealAndReviveTheDummy) {
    Scenes::Load("samples/health_scene");
    const auto health = FindComponent<Health>();
    // Each row gives the hit points and scale after its click. A click moves them by 10, the dummy
    // shrinks to nothing at 0, and Init brings it back to 20.
    const std::tuple<const char*, int, float> clicks[] = {
        {"Damage", 10, 1}, {"Heal", 20, 1}, {"Damage", 10, 1}, {"Damage", 0, 0}, {"Init", 20, 1}};
    Step();
    for (const auto& [button, hp, scale] : clicks) {
        Click(button);
        EXPECT_EQ(health->CurrentHp(), hp) << button;
        EXPECT_EQ(health->GetTransform().LocalScale(), Vec3(scale)) << button;
    }
}

TEST_F(SamplesTest, ThePanelNamesTheFirstButtonThatItLacks) {
    // Only the damage button is set, so the heal button is the first one missed. One problem is
    // reported, not one for each gap.
    Spawn(R"({"components": {"RectTransform": {}, "Button": {}, "HealthUISample": {"_damageButton": "@"}}})");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Missing _healButton")));
}

}  // namespace
}  // namespace game
