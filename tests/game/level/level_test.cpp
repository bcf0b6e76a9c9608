/*
 * Plays one match on each level that Content loads, offering it as the sole entry of the shared
 * LevelDataSet. Each match checks the scene, the bounds and how far the armies' buildings lie from
 * the resource nodes, then harvests a node and ends, so that the next pass can check that the
 * reward is gone. The second test offers no level and expects loading to throw.
 */
#include "game/level/level_manager.h"
#include "game/level/world_bounds_data.h"
#include "game/match/cheats_manager.h"
#include "game/resources/resource_controller.h"
#include "game/resources/resource_reward.h"
#include "tests/game/match/shipped_match_test.h"

namespace game {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

class LevelTest : public ShippedMatchTest {
protected:
    static void Offer(const Ref<LevelData>& only) {
        // The set is shared content, so it is emptied from the front before the wanted level goes
        // in; a null Ref leaves it empty.
        const auto levels = Content::Injected<LevelDataSet>();
        while (levels->Count() > 0) levels->Remove(levels->GetAt(0));
        if (only) levels->Add(only);
    }

    /// How far each of the army's buildings is from every node of each kind.
    static std::vector<std::string> Surroundings(int army) {
        std::vector<std::string> distances;
        for (const auto& building : Content::Injected<BuildingControllerRuntimeSet>()->List()) {
            if (building->GetArmyData() != Army(army)) continue;
            for (const auto& node : Content::Injected<ResourcesControllerIngameSet>()->List()) {
                const float distance = Distance(building->GetTransform().Position(), node->GetTransform().Position());
                distances.push_back(fmt::format("{} {} {:.1f}", building->GetBuildingData()->Name(),
                                                node->GetResourceData()->Name(), distance));
            }
        }
        // Sorting makes two armies' lists comparable whatever order the sets hold their entries
        // in.
        std::ranges::sort(distances);
        return distances;
    }
};

TEST_F(LevelTest, EachLevelIsFairAndLeavesNothingToTheNext) {
    // Null on the first pass, and false on later ones once the reward it held has been destroyed.
    Ref<ResourceReward> leftOver;
    for (const Ref<LevelData>& level : Content::LoadAll<LevelData>()) {
        SCOPED_TRACE(level->Name());
        Offer(level);
        StartMatch();
        EXPECT_FALSE(leftOver);
        EXPECT_EQ(Scenes::All().back()->Name(), level->scene.ScenePath());
        EXPECT_EQ(Content::Injected<WorldBoundsData>()->bounds, Bounds::FromMinMax({-32, 0, -32}, {32, 0, 32}));
        for (int rival = 1; rival < 4; ++rival) EXPECT_EQ(Surroundings(rival), Surroundings(PLAYER));

        const auto nodes = Content::Injected<ResourcesControllerIngameSet>();
        EXPECT_THAT(nodes->List(), UnorderedElementsAreArray(FindComponents<ResourceController>()));
        nodes->GetAt(0)->Harvest(1000, nullptr);
        leftOver = Content::Injected<ResourcesRewardIngameSet>()->GetAt(0);
        // With unequal towers the timer could topple a rival and let play go on, so the match
        // would not end here.
        EvenThePlayersTowerWith(RIVAL);
        FindComponent<CheatsManager>()->FinishTimer();
        AwaitGameOver();
    }
}

TEST_F(LevelTest, WithoutLevelsNoMatchBegins) {
    Offer(nullptr);
    EXPECT_THAT([] { FindComponent<LevelManager>()->LoadLevel(); },
                ThrowsMessage<ArgumentError>(StrEq("no level to load")));
    EXPECT_EQ(state->State(), InGameState::StateEnum::IDLE);
}

}  // namespace
}  // namespace game
