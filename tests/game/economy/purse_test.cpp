/*
 * Pins down the accounts of resources and coins: rounding, refusals, lifetimes, analytics and the
 * rows that display them, and then the generator that hands out nicknames. Most tests spawn a
 * hero, change its balance through the inventory or the coins, and compare what listeners or the
 * analytics recorder received. The coins need an explicit Init for each hero, whereas the
 * inventory knows a spawned hero without one.
 */
#include <set>

#include "game/economy/inventory_ui_item.h"
#include "game/economy/random_name_generator.h"
#include "tests/game/economy/economy_test.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class PurseTest : public EconomyTest {
protected:
    // A missing parameter comes back as a word of its own, so it shows up in the compared text
    // instead of passing as an empty value.
    static std::string Parameter(const Recording::Sent& event, std::string_view name) {
        for (const auto& [key, value] : event.parameters) {
            if (key == name) return ParameterText(value);
        }
        return "missing";
    }
};

TEST_F(PurseTest, InventoryKeepsFractionsAndAnnouncesThemRoundedToEven) {
    const Ref<Health> hero = SpawnHero(Who::BOT);
    std::vector<std::pair<int, int>> heard;
    Content::Injected<InventoryUpdatedEvent>()->AddEventListener([&](Ref<EntityBehavior>, Ref<ResourceRewardData>,
                                                                     int amount,
                                                                     int delta) { heard.emplace_back(amount, delta); });

    // Halves go to the even neighbour: 0.5 is announced as 0 and 9.5 as 10. Taking 2.5 from 10
    // leaves 7.5, announced as 8 with a change of -2, since amount and change are rounded
    // separately.
    inventory->Collect(hero, wood, "Tree", 0.5f);
    inventory->Collect(hero, wood, "Tree", 9.5f);
    inventory->Spend(hero, wood, "Site", 2.5f);
    EXPECT_EQ(inventory->GetAmount(hero, wood), 7.5f);
    EXPECT_TRUE(inventory->CanBuy(hero, wood, 7.5f));
    EXPECT_FALSE(inventory->CanBuy(hero, wood, 7.6f));
    // Setting an amount is announced as the difference from the old one: 20.5 - 7.5 = 13.
    inventory->SetAmount(hero, wood, 20.5f);
    // Asking for more than is there takes just what is left, so the announced change is -20, from
    // 20.5, and the balance stops at 0.
    inventory->Spend(hero, wood, "Site", 30);

    EXPECT_THAT(heard, ElementsAre(Pair(0, 0), Pair(10, 10), Pair(8, -2), Pair(20, 13), Pair(0, -20)));
    EXPECT_EQ(inventory->GetAmount(hero, wood), 0);
    EXPECT_EQ(inventory->GetAmount(hero, stone), 0);
}

TEST_F(PurseTest, StrangersAndUnknownKindsAreRefused) {
    // This entity lacks the collector component that SpawnHero adds, and neither ledger has an
    // account for it.
    const auto stranger = Spawn<Health>(R"({"components": {"Entity": {}, "Health": {"_healthData": {}}}})");
    const auto refused = ThrowsMessage<ArgumentError>(HasSubstr("not found maybe you forgot to call Init"));
    EXPECT_THAT([&] { inventory->Collect(stranger, wood, "", 1); }, refused);
    EXPECT_THAT([&] { coins->Spend(stranger, "", 1); }, refused);
    // The hero is known here but the kind is not, which is a different error from an unknown hero.
    EXPECT_THROW(inventory->GetAmount(SpawnHero(Who::BOT), Content::Create<ResourceRewardData>("gold")), RangeError);
}

TEST_F(PurseTest, AccountsOfDestroyedHeroesDoNotPileUp) {
    for (int life = 0; life < 5; ++life) {
        const Ref<Health> hero = SpawnHero(Who::BOT);
        coins->Init(hero);
        // A count of one in every round shows that the previous hero's accounts went away with it.
        EXPECT_EQ(inventory->HeroCount(), 1);
        EXPECT_EQ(coins->HeroCount(), 1);
        Destroy(hero->GetSceneObject());
        // The step lets the destruction take effect before the next hero is counted.
        Step();
    }
}

TEST_F(PurseTest, CoinsSurviveASecondRegistrationAndStopAtZero) {
    const Ref<Health> hero = SpawnHero(Who::BOT);
    std::vector<int> heard;
    Content::Injected<CurrencyUpdatedEvent>()->AddEventListener(
        [&](Ref<CurrencyData>, Ref<EntityBehavior>, int amount) { heard.push_back(amount); });

    coins->Init(hero);
    coins->Collect(hero, "Market", 2.6f);
    // A second Init must neither wipe the balance nor announce anything, so only the receipt and
    // the spending are heard.
    coins->Init(hero);
    EXPECT_FLOAT_EQ(coins->GetAmount(hero), 2.6f);
    coins->Spend(hero, "Tower", 30);

    EXPECT_EQ(coins->GetAmount(hero), 0);
    // The receipt of 2.6 is announced as a whole 2, and the spending as the 30 that was asked for,
    // although the balance could only fall to 0.
    EXPECT_THAT(heard, ElementsAre(2, 30));
    // Only a bot has been registered, so there is no player to name.
    EXPECT_FALSE(coins->PlayerEntityBehavior());
    // A kind without a rate of its own is worth one coin apiece.
    EXPECT_EQ(coins->GetConversionRate(Content::Create<ResourceRewardData>("gold")), 1);
}

TEST_F(PurseTest, OnlyThePlayersChangesAreReportedAndSpendingsApartFromReceipts) {
    // Analytics has to be running before the first change, or there would be nobody to record it.
    StartAnalyticsCenter();
    // Both heroes go through the same changes, so any line beyond the player's three would have
    // come from the bot.
    for (const Ref<Health>& hero : {SpawnHero(Who::PLAYER), SpawnHero(Who::BOT)}) {
        coins->Init(hero);
        inventory->Collect(hero, wood, "tree", 5);
        inventory->Collect(hero, wood, "tree", 2);
        // Only the 7 that were collected can be spent, and 7 is what the report must say rather
        // than 30.
        inventory->Spend(hero, wood, "Market", 30);
        coins->Collect(hero, "Market", 4);
    }
    // Reports are gathered before they are sent: after this wait the two receipts of 5 and 2 have
    // become a single event of 7.
    Advance(2.5);

    std::vector<std::string> lines;
    for (const char* key : {"currency receive", "currency spend"}) {
        for (const Recording::Sent& event : Reported(key)) {
            lines.push_back(fmt::format("{} {} {} {} on {}", key, Parameter(event, "currency type"),
                                        Parameter(event, "currency name"), Parameter(event, "currency value"),
                                        Parameter(event, "currency balance")));
        }
    }
    // The balance is the one before the change: 0 for the receipts and 7 for the spending. The
    // order between events is left open.
    EXPECT_THAT(lines,
                UnorderedElementsAre("currency receive RESOURCE wood 7 on 0", "currency receive SOFT coins 4 on 0",
                                     "currency spend RESOURCE wood 7 on 7"));
}

TEST_F(PurseTest, TheHudHasOneRowForEachKindOfThePlayersAndARecipeRowCountsDown) {
    // The template is defined before the HUD is spawned, because the HUD refers to it by name.
    Content::Define("row", R"({"components": {"RectTransform": {}, "Text": {}, "AmountTweener": {"amountText": "@"},
        "InventoryUIItem": {"_icon": "@Icon"}}, "children": {"Icon": {"components": {"RectTransform": {}, "Image": {}}}}})");
    const auto hud =
        Spawn(R"({"components": {"InventoryUI": {"_inventoryItemsParent": "@", "_inventoryUIItemTemplate": "row"}}})");
    inventory->Collect(SpawnHero(Who::PLAYER), stone, "", 3);
    // The bot's nine wood must not reach the player's HUD, whose wood row stays at 0.
    inventory->Collect(SpawnHero(Who::BOT), wood, "", 9);

    const auto rows = hud->GetComponentsInChildren<InventoryUIItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->CurrentAmount(), 0);
    EXPECT_EQ(rows[1]->CurrentAmount(), 3);

    // With a goal of 10 the row shows what is still needed, 10 - 0 = 10, and after an update to 4
    // it shows 10 - 4 = 6.
    rows[0]->Init(wood, 0, 10);
    EXPECT_EQ(rows[0]->CurrentAmount(), 10);
    rows[0]->UpdateAmount(4, false);
    EXPECT_EQ(rows[0]->CurrentAmount(), 6);
}

using NicknameTest = EngineTest;

TEST_F(NicknameTest, EachEntryComesOnceInACycle) {
    // The name listed twice counts as two entries, so three draws use up the list and the repeated
    // name comes out twice.
    RandomNameGenerator names(RandomNameGenerator::Names{"Ash", "Elm", "Ash"});
    for (int i = 0; i < 3; ++i) names.GetRandomName(false);
    EXPECT_THAT(names.UsedNames(), UnorderedElementsAre("Ash", "Ash", "Elm"));
    // Without leave to start over, an exhausted list is an error.
    EXPECT_THAT([&] { names.GetRandomName(false); }, ThrowsMessage<Error>(StrEq("RandomName: No available name.")));

    // With leave to start over, all names become available again and one is drawn at once, which
    // leaves one used and two free.
    const std::string next = names.GetRandomName(true);
    EXPECT_THAT(names.UsedNames(), ElementsAre(next));
    EXPECT_EQ(names.AvailableNames().size(), 2u);
}

TEST_F(NicknameTest, AnEmptyListGivesWayToTheBuiltInOne) {
    const RandomNameGenerator names(RandomNameGenerator::Names{});
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("You use an empty list")));

    const auto& list = names.AvailableNames();
    // The built-in list holds 714 entries with 693 different names, so 21 entries are repeats.
    // Editing the list means updating both numbers.
    EXPECT_EQ(list.size(), 714u);
    EXPECT_EQ(std::set(list.begin(), list.end()).size(), 693u);
    EXPECT_THAT(list, Each(MatchesRegex("[A-Za-z0-9_-]{3,15}")));
}

}  // namespace
}  // namespace game
