/*
 * Plays a shipped match in which a hero stands at a market, and follows the sale from carried
 * resources through flying coins to the hero's balance. Visit has to come first in each test,
 * since it starts the match, raises the market and fills the hero's load. The price board is
 * judged by its alpha, and coins on their way by the pool's objects in use.
 */
#include "game/economy/currency_reward.h"
#include "game/economy/market_ui.h"
#include "game/profile/player_profile.h"
#include "gameplay/pool/objects_pool.h"
#include "tests/game/match/shipped_match_test.h"

namespace game {
namespace {

class MarketTest : public ShippedMatchTest {
protected:
    /// Builds that army's market, and stands the player's hero at it with wood and stone.
    Ref<BuildingController> Visit(int army) {
        Content::Injected<PlayerProfile>()->CurrentProfile().tuto = false;  // the tutorial would hold the match still
        StartMatch();
        const Ref<BuildingController> market = Building<MarketController>(army);
        Raise(market);
        hero = Hero(PLAYER);
        // The match goes on around the hero, whose death would cut the sale short.
        hero->GetHealth()->SetInvincible(true);
        // Puts the hero 3.5 units from the market's centre on the line towards the origin, which
        // is near enough to trade.
        hero->GetTransform().SetPosition(MoveTowards(market->GetTransform().Position(), Vec3(), 3.5f));
        // The fraction checks that sales do not round the load; stone is a second kind, so a sale
        // has to go through both.
        inventory->SetAmount(hero, wood, 10.3f);
        inventory->SetAmount(hero, stone, 4);
        return market;
    }

    // The group sits somewhere below the market's UI object, so it is searched for among the
    // children.
    static Ref<CanvasGroup> BoardOf(const Ref<BuildingController>& market) {
        return market->GetEntity()
            ->GetEntityBehavior<MarketUI>()
            ->GetSceneObject()
            .GetComponentInChildren<CanvasGroup>();
    }

    static int CoinsAbout() { return static_cast<int>(ObjectsPool::Instance()->GetAlInlUse<CurrencyReward>().size()); }

    Ref<ArmyController> hero;
};

TEST_F(MarketTest, AHeroSellsAllItCarriesAtTheBoardsPricesAndEveryCoinComesBack) {
    const Ref<BuildingController> market = Visit(PLAYER);
    const auto board = BoardOf(market);
    // Waiting for the first coin proves that selling has begun before the board is looked at.
    ASSERT_TRUE(AdvanceUntil([] { return CoinsAbout() > 0; }));
    EXPECT_EQ(board->Alpha(), 1);

    ASSERT_TRUE(AdvanceUntil([&] { return inventory->GetAmount(hero, wood) == 0; }));
    // Walking off hides the board, while the four seconds let coins already in flight reach the
    // hero at its new place.
    hero->GetTransform().SetPosition({-29, 0, -29});
    Advance(4);
    // Both loads must arrive in full at their own rates; the small tolerance allows for the sum
    // being built from many fractions.
    EXPECT_NEAR(coins->GetAmount(hero), 10.3 * coins->GetConversionRate(wood) + 4 * coins->GetConversionRate(stone),
                0.01);
    EXPECT_EQ(inventory->GetAmount(hero, stone), 0);
    EXPECT_EQ(CoinsAbout(), 0);
    EXPECT_EQ(board->Alpha(), 0);
}

TEST_F(MarketTest, ARivalsMarketBuysNothingAndShowsNoPrices) {
    const Ref<BuildingController> market = Visit(RIVAL);
    Advance(1.5);
    // The hero has found the rival's market, so the unsold stone is a refusal and not a matter of
    // distance.
    EXPECT_TRUE(hero->GetEntity()->GetEntityBehavior<MarketerController>()->CurrentConsumer());
    EXPECT_EQ(inventory->GetAmount(hero, stone), 4);
    EXPECT_EQ(BoardOf(market)->Alpha(), 0);
}

TEST_F(MarketTest, AMarketThatFallsUnderTheHerosFeetTakesItsPricesDown) {
    const Ref<BuildingController> market = Visit(PLAYER);
    Advance(1);
    // The board must be seen up first, or finding it down afterwards would prove nothing.
    EXPECT_EQ(BoardOf(market)->Alpha(), 1);
    market->ForceDestroyBuilding();
    Advance(1);
    EXPECT_EQ(BoardOf(market)->Alpha(), 0);
}

TEST_F(MarketTest, ASellerThatIsDestroyedLeavesNoCoinBehind) {
    Visit(PLAYER);
    ASSERT_TRUE(AdvanceUntil([] { return CoinsAbout() > 0; }));
    // The seller goes while coins are still in flight, so they have to return to the pool with
    // nobody to fly to.
    Destroy(hero->GetSceneObject());
    Advance(4);
    EXPECT_EQ(CoinsAbout(), 0);
}

}  // namespace
}  // namespace game
