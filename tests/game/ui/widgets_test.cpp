/*
 * Checks the small widgets that show numbers, names and prices, each apart from the full game.
 * Number and name shortening are plain functions, run over tables of cases. The tweener and the
 * buy button are spawned from JSON into an economy scene; their tests set an amount, let frames
 * pass, and then compare the label with what listeners recorded on the way. The buy button's tests
 * share one offer at a price of 30 and count both sales and refusals.
 */
#include <climits>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scripted_finger.h"
#include "engine/ui/text_layout.h"
#include "game/ui/amount_tweener.h"
#include "game/ui/big_number_displayer.h"
#include "game/ui/fitted_name.h"
#include "game/ui/generic_buy_button.h"
#include "tests/game/economy/economy_test.h"

namespace game {
namespace {

TEST(BigNumberDisplayerTest, ShortensThousandsMillionsAndBillions) {
    // The cases mark the edges of the format: 1050 drops its remainder, 1125 rounds up to 1.13,
    // and a negative number is not shortened. Billions are the largest unit, so INT64_MAX keeps
    // ten digits before the point.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},    {-5000, "-5000"}, {1000, "1K"},         {1050, "1K"},          {1125, "1.13K"},
        {1234, "1.23K"}, {1500, "1.50K"},  {2'000'500, "2.00M"}, {1'000'000'000, "1B"}, {INT64_MAX, "9223372036.85B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(BigNumberDisplayer::Display(number), text);
}

// A name is measured a few times however long it is, and the longest shortening that fits is the one shown.
TEST(FittedNameTest, FindsTheLongestShorteningThatFitsInAFewMeasures) {
    struct Case {
        std::string name;
        /// The most letters, the ellipsis included, that the label has room for.
        int room;
        std::string shown;
        // Caps the calls to the measuring function. Halving a range of 16,000 takes 14 steps,
        // since 2 to the 14th is 16,384, so a cap of 16 allows such a search but not one that
        // drops letter after letter.
        int mostMeasures;
    };
    const std::string huge(16000, 'W');
    const Case cases[] = {
        {"Ann", 10, "Ann", 1},
        {"Bartholomew", 11, "Bartholomew", 1},
        {"Bartholomew", 10, "Bartholom\u2026", 5},
        {"Bart holomew", 6, "Bart\u2026", 5},  // no space before the ellipsis
        {"Bartholomew", 0, "B\u2026", 5},      // never fewer than two letters
        {huge, 20, std::string(19, 'W') + "\u2026", 16},
        {huge, 15999, std::string(15998, 'W') + "\u2026", 16},
    };
    for (const Case& test : cases) {
        int measures = 0;
        // Stands in for a real label: a text fits when it has no more code points than the room.
        // Counting bytes would charge three for the ellipsis.
        const std::string shown = Fitted(test.name, [&](const std::string& text) {
            ++measures;
            return std::ssize(DecodeUtf8(text)) <= test.room;
        });
        EXPECT_EQ(shown, test.shown) << test.name.size() << " letters in room for " << test.room;
        EXPECT_LE(measures, test.mostMeasures) << test.name.size() << " letters in room for " << test.room;
    }
}

class AmountTweenerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // "@" points the tweener at its own object, so the label it writes and the transform it
        // bumps are both on the spawned object.
        tweener = Spawn<AmountTweener>(R"({"components": {"RectTransform": {}, "Text": {},
            "AmountTweener": {"amountText": "@", "toBumpList": ["@"]}}})");
        // Records what the label shows at each step event, so a test can compare the whole course
        // of a count as one string.
        tweener->stepCoinEvent.AddListener([&] { steps += Shown() + " "; });
    }

    std::string Shown() const { return tweener->GetComponent<Text>()->GetText(); }

    Ref<AmountTweener> tweener;
    std::string steps;
};

TEST_F(AmountTweenerTest, CountsInStepsAndLandsExactly) {
    // From 0 to 25 it goes up by 2 ten times and then jumps the last 5 to land exactly. From 100
    // to 97 it goes down by 1 and reports 97 twice, the second time for the landing. Equal ends
    // report no step.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 25, "2 4 6 8 10 12 14 16 18 20 25 "}, {100, 97, "99 98 97 97 "}, {7, 7, ""}};
    for (const auto& [from, to, expected] : cases) {
        steps.clear();
        tweener->StartTween(from, to, 0.2f);
        // The starting amount has to be on the label at once, before any frame has run.
        EXPECT_EQ(Shown(), std::to_string(from));
        Advance(1.5);
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(tweener->State(), AmountTweener::STATE::IDLE);
        // The bump scales the object during the count and must leave it at its normal size.
        EXPECT_EQ(tweener->GetTransform().LocalScale(), Vec3(1));
    }

    // The distance between these ends is 4,294,967,295, which does not fit in a 32-bit int, so the
    // step has to be worked out in a wider type.
    tweener->StartTween(INT_MIN, INT_MAX, 0);
    Advance(1);
    EXPECT_EQ(Shown(), "2.15B");
}

TEST_F(AmountTweenerTest, AForcedAmountIsNotOverwrittenByAnOlderCount) {
    tweener->StartTween(0, 5, 0);
    // The forced 9 lies outside the running count from 0 to 5, so any step left over from that
    // count would show.
    tweener->ForceAmount(9, true);
    Advance(1);
    EXPECT_EQ(Shown(), "9");
}

class BuyButtonTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        offer = Spawn<GenericBuyButton>(R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}},
            "children": {"Buy": {"template": "templates/ui/widgets/button",
                "components": {"GenericBuyButton": {"currencySpriteIndexNotInteractable": 1}}}}})");
        button = offer->GetButton();
        player = SpawnHero(Who::PLAYER);
        coins->Init(player);
        GenericBuyButton::NotEnoughCoins().AddListener([&] { ++refused; });
        // Adds up the price instead of counting clicks, so a total of 30 proves both that one sale
        // went through and that it passed on the right item.
        offer->Display(BuyableItem{"Upgrade", 30, [&](const BuyableItem& item) { paid += item.price; }});
    }

    void Click() {
        ASSERT_TRUE(finger.Tap(offer->GetSceneObject()));
        Step(2);
    }

    Ref<GenericBuyButton> offer;
    Ref<AnimButton> button;
    Ref<Health> player;
    ScriptedFinger finger;
    int paid = 0;
    int refused = 0;
};

TEST_F(BuyButtonTest, SellsOnlyWhileTheCoinsCoverThePrice) {
    // Amounts are fractional, and 29.9 must not be rounded up to the price. The icon index changes
    // from 0 to 1 along with the lock, as set by currencySpriteIndexNotInteractable.
    coins->SetAmount(player, 29.9f);
    EXPECT_EQ(button->GetText()->GetText(), "Upgrade\n\r30<sprite=1>");
    Click();
    EXPECT_EQ(std::pair(paid, refused), std::pair(0, 1));

    // Exactly the price is enough. The label must follow the purse by itself, as the offer is not
    // displayed again.
    coins->SetAmount(player, 30);
    EXPECT_EQ(button->GetText()->GetText(), "Upgrade\n\r30<sprite=0>");
    Click();
    EXPECT_EQ(std::pair(paid, refused), std::pair(30, 1));
}

TEST_F(BuyButtonTest, StaysLockedWithNothingToSellOrNobodyToPay) {
    // An item with a name alone has no price to show and nothing to buy, so even 100 coins must
    // not unlock the button.
    offer->Display(BuyableItem{"MAX"});
    coins->SetAmount(player, 100);
    EXPECT_EQ(button->GetText()->GetText(), "MAX");
    EXPECT_FALSE(button->Interactable());

    // With the payer gone, displaying a proper offer must leave the button locked.
    Destroy(player->GetSceneObject());
    Step();
    offer->Display(BuyableItem{"Upgrade", 30, [](const BuyableItem&) {}});
    EXPECT_FALSE(button->Interactable());
}

TEST_F(BuyButtonTest, SinksUnderAFingerAndRisesWithoutAClickWhenItLeaves) {
    coins->SetAmount(player, 30);
    const ButtonProfile& profile = *button->GetButtonProfile();
    const Image& image = *button->GetComponent<Image>();
    const RectTransform& label = button->GetText()->GetRectTransform();
    const Vec2 rest = label.AnchoredPosition();

    ASSERT_TRUE(finger.Press(offer->GetSceneObject()));
    Step();
    EXPECT_EQ(image.GetSprite(), profile.enabledPressedSprite);
    EXPECT_EQ(label.AnchoredPosition(), rest + profile.pressedOffset);

    // Slides to the corner of the screen before lifting. The coins cover the price, so a release
    // counted as a click would show up in the paid total.
    finger.MoveTo({1, 1});
    finger.Lift();
    Step(2);
    EXPECT_EQ(image.GetSprite(), profile.enabledNormalSprite);
    EXPECT_EQ(label.AnchoredPosition(), rest);
    EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace game
