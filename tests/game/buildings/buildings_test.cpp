/*
 * Follows buildings from site to ruin and back, then the two that do something for their hero:
 * barracks that sell soldiers and a tower that shoots, heals and can be upgraded. The tests feed
 * resources in directly, move heroes by setting their position, and let simulated time pass for
 * the delays. Prices, recipes and delays are written into the loaded data assets by the fixtures,
 * mostly before the building is spawned, so the numbers expected here follow from the fixtures and
 * not from the shipped values. Event counters start at zero when they are made, so where a test
 * makes them matters.
 */
#include "game/buildings/tower_defense_ui.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/cameras/camera_manager.h"
#include "game/economy/currency_data.h"
#include "game/economy/inventory_data.h"
#include "game/economy/inventory_ui_item.h"
#include "game/economy/market_controller.h"
#include "game/ui/generic_buy_button.h"
#include "tests/game/army/battlefield_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

class BuildingsTest : public BattlefieldTest {
protected:
    /// The names of the looks that can be seen.
    static std::vector<std::string> Looks(const Ref<BuildingController>& building) {
        std::vector<std::string> seen;
        // The names come back in this order, whichever looks are active. Every path has to exist
        // in the building's model, as the result is used without a check.
        for (const char* path :
             {"Stages/Site", "Stages/Stage1", "Stages/Stage2", "Stages/Stage3", "Stages/Built", "Ruin"}) {
            const SceneObject& look = building->GetTransform().Find("Model")->Find(path)->GetSceneObject();
            if (look.IsActiveInHierarchy()) seen.push_back(look.Name());
        }
        return seen;
    }

    // Ten wood and five stone make 15 in all, the sum behind the stages expected below. A fall is
    // announced 2 seconds after it happens.
    Ref<BuildingController> MarketSite() {
        const auto data = Content::Load<BuildingData>("data/buildings/market/building");
        data->recipe = {{wood, 10}, {stone, 5}};
        data->destroyDelay = 2;
        const auto site = Building("market", red, {}, false);
        Step();
        return site;
    }

    // Delivers exactly what is missing, so it finishes a fresh site, a half-fed one and a ruin
    // alike.
    static void Raise(const Ref<BuildingController>& site) {
        for (const auto& kind : site->RecipeResources()) site->Consume(kind, site->RemainingAmount(kind));
    }
};

TEST_F(BuildingsTest, ASiteRisesInStagesAndStandsOnceEveryKindIsIn) {
    const auto built = Count<BuildingBuiltEvent>();
    const auto market = MarketSite();
    const auto open = Content::Injected<MarketControllerRuntimeSet>();
    EXPECT_THAT(Looks(market), ElementsAre("Site"));

    // Two more than the recipe asks: the surplus is dropped and the remainder stops at zero. Ten
    // of 15 are in, which shows the second stage, but the building isn't alive until the stone is
    // there as well.
    market->Consume(wood, 12);
    EXPECT_EQ(market->RemainingAmount(wood), 0);
    EXPECT_THAT(Looks(market), ElementsAre("Stage2"));
    EXPECT_FALSE(market->GetHealth()->IsAlive());
    EXPECT_EQ(open->Count(), 0);

    // Fed in small portions, as over many frames. Fifty times 0.1f need not add up to exactly 5,
    // and the building must still be finished.
    for (int frame = 0; frame < 50; ++frame) market->Consume(stone, 0.1f);
    EXPECT_TRUE(market->GetHealth()->IsAlive());
    // Anything delivered after completion must not announce the building a second time.
    market->Consume(stone, 1);
    EXPECT_THAT(Looks(market), ElementsAre("Built"));
    EXPECT_EQ(*built, 1);
    EXPECT_EQ(open->Count(), 1);
    EXPECT_EQ(market->GetSceneObject().GetComponentInChildren<MeshRenderer>()->SharedMaterial()->Name(), "red");

    const auto gold = Content::Create<ResourceRewardData>("gold");
    EXPECT_THAT([&] { market->Consume(gold, 1); },
                ThrowsMessage<ArgumentError>("RessourceRewardData gold not in recipe"));
}

TEST_F(BuildingsTest, ThePanelShowsTheRecipeWhileTheBuildingDoesNotStand) {
    const auto market = MarketSite();
    const Transform& panel = *market->GetTransform().Find("Panel");
    const auto rows = panel.GetSceneObject().GetComponentsInChildren<InventoryUIItem>();
    // Waits first, so that the panel has time to change before its scale and visibility are read.
    const auto shown = [&] {
        Advance(0.3);
        return std::pair(panel.Find("Recipe")->LocalScale().x, panel.Find("Health")->GetSceneObject().IsActiveSelf());
    };
    ASSERT_EQ(rows.size(), 2);
    market->Consume(stone, 2);
    // The rows follow the recipe, so the second one is stone: 5 less the 2 delivered.
    EXPECT_EQ(rows[1]->GetSceneObject().GetComponentInChildren<Text>()->GetText(), "3");
    EXPECT_EQ(shown(), std::pair(1.0f, false));
    Raise(market);
    EXPECT_EQ(shown(), std::pair(0.0f, true));
    market->DebugDoKill();
    Advance(3);
    // A ruin shows its recipe like a new site, but unlike there the health display stays active.
    // The recipe starts over at its full amounts.
    EXPECT_EQ(shown(), std::pair(1.0f, true));
    EXPECT_EQ(rows[1]->GetSceneObject().GetComponentInChildren<Text>()->GetText(), "5");
}

TEST_F(BuildingsTest, AnAttackIsNewsOnlyOnceInTenSeconds) {
    const auto market = MarketSite();
    Raise(market);
    const auto attacks = Count<BuildingAttackedEvent>();
    const auto hits = Count<BuildingHpUpdatedEvent>();
    // The hits fall at 11, 14 and 22 seconds. The second is too close to the first. The third
    // comes only 8 after the second but 11 after the first, so the ten seconds run from the last
    // hit that was announced. Each hit still updates the hit points.
    for (const double pause : {11, 3, 8}) {
        Advance(pause);
        market->DebugDoHit();
    }
    EXPECT_EQ(*attacks, 2);
    EXPECT_EQ(*hits, 3);
}

TEST_F(BuildingsTest, AForcedFallIsADeathAnnouncedOnceAndTheRuinCanBeRaisedAgain) {
    const auto market = MarketSite();
    Raise(market);
    // Long enough for a hit to be news again, so the zero attacks counted below show that a forced
    // fall isn't reported as an attack.
    Advance(11);
    const auto destroyed = Count<BuildingDestroyedEvent>();
    const auto built = Count<BuildingBuiltEvent>();
    const auto attacks = Count<BuildingAttackedEvent>();

    market->ForceDestroyBuilding();
    // Felling or killing what has already fallen must not queue further announcements.
    market->ForceDestroyBuilding();
    market->DebugDoKill();
    EXPECT_EQ(market->GetHealth()->CurrentHp(), 0);
    // The recipe is due again at once, while the announcement still waits for its 2 seconds.
    EXPECT_EQ(market->RemainingAmount(wood), 10);
    Advance(1.9);
    EXPECT_EQ(*destroyed, 0);
    Advance(3);
    EXPECT_THAT((std::array{*destroyed, *built, *attacks}), ElementsAre(1, 0, 0));
    EXPECT_THAT(Looks(market), ElementsAre("Ruin"));
    EXPECT_EQ(Content::Injected<MarketControllerRuntimeSet>()->Count(), 0);

    market->Consume(wood, 4);
    EXPECT_THAT(Looks(market), ElementsAre("Stage1"));
    Raise(market);
    // Raising the ruin restores all hit points, not just those it had left.
    EXPECT_EQ(DamageOf(market), 0);

    // Raised again before the news of its fall.
    market->DebugDoKill();
    Raise(market);
    // Waits past the time of the announcement, which must not turn the rebuilt market back into a
    // ruin.
    Advance(3);
    EXPECT_THAT(Looks(market), ElementsAre("Built"));

    market->DebugDoKill();
    Scenes::Unload(level);
    Advance(3);
    // Two more deaths followed the first, one overtaken by the rebuilding and one by the unloading
    // of the level, yet only one more was announced.
    EXPECT_EQ(*destroyed, 2);
}

TEST_F(BuildingsTest, OnlyTheStandingBuildingsOfOthersAreTargets) {
    const auto hero = Hero(blue, {50, 0, 0});
    Building("market", blue, {0, 0, 0}, true);
    Building("market", red, {1, 0, 0}, false);
    const auto far = Building("market", red, {3, 0, 0}, true);
    const auto near = Building("market", red, {-2, 0, 0}, true);
    Step();
    const auto buildings = Content::Injected<BuildingControllerRuntimeSet>();
    // The blue market at the centre and the unbuilt red site at 1 are both closer but don't count.
    // The radius is squared: the nearest target is 2 away, so 3.9 falls just short of 4.
    EXPECT_EQ(buildings->GetOpponentClosestBuildingInsideRadius(hero, 100, {}), near);
    EXPECT_FALSE(buildings->GetOpponentClosestBuildingInsideRadius(hero, 3.9f, {}));
    EXPECT_THAT(buildings->GetBuildingControllers(red), ElementsAre(far, near));

    std::array<Ref<BuildingController>, 1> room;
    // Two are in reach but there is room for one. Unlike the armies' query this one stops when the
    // room is full, and it fills in order of joining, not by distance.
    EXPECT_EQ(buildings->GetOpponentBuildingsInsideRadius(hero, {}, room), 1);
    EXPECT_EQ(room[0], far);
}

// A blue hero who can buy starts 20 away from his own standing barracks. A swordsman costs 5 wood
// and he has 17, enough for three.
class BarracksTest : public BattlefieldTest {
protected:
    using STATE = UnitBuilderController::STATE;

    void SetUp() override {
        BattlefieldTest::SetUp();
        Content::Injected<UnitBuilderData>()->unitBuildDelay = 1;
        swordsman->amount = 5;
        barracks = Building("barracks", blue, {}, true,
                            R"("VirtualCamera": {}, "BarracksController": {"_virtualCamera": "@"},)");
        hero =
            Hero(blue, {20, 0, 0},
                 R"("UnitBuilderController": {}, "VirtualCamera": {}, "PlayerController": {"_virtualCamera": "@"},)");
        buyer = PartOf<UnitBuilderController>(hero);
        inventory = Content::Injected<InventoryData>();
        inventory->Init(hero);
        inventory->SetAmount(hero, wood, 17);
        Step();
    }

    // The frame is needed for the buildings and the hero to notice the new position.
    void GoTo(const Vec3& position) {
        hero->GetTransform().SetPosition(position);
        Step();
    }
    // Goes through the global event, as a button would, so a refusal shows only in the wood and in
    // the number of soldiers.
    void Buy() { Content::Injected<UnitBuyEvent>()->Trigger(buyer, swordsman); }

    Ref<BuildingController> barracks;
    Ref<ArmyController> hero;
    Ref<UnitBuilderController> buyer;
    Ref<InventoryData> inventory;
};

TEST_F(BarracksTest, AHeroCanBuyOnceItHasStoodAtItsOwnStandingBarracks) {
    const auto zoomedIn = Count<CameraSwitchEvent>();
    const auto zoomedOut = Count<UndoSwitchCameraEvent>();
    Building("barracks", red, {40, 0, 0}, true);
    Building("barracks", blue, {60, 0, 0}, false);
    // Three away from the enemy's barracks, then three away from his own that isn't built yet. The
    // same distance from the right one is in range below.
    for (const float x : {43, 63}) {
        GoTo({x, 0, 0});
        Step(2);
        EXPECT_EQ(buyer->State(), STATE::OUT_OF_RANGE) << x;
    }

    GoTo({3, 0, 0});
    Advance(0.9);
    EXPECT_EQ(buyer->State(), STATE::IN_RANGE);
    Advance(0.2);
    EXPECT_EQ(buyer->State(), STATE::CAN_BUY);
    // Walking takes the right to buy away, but a short stop gives it back without another full
    // second of waiting.
    PartOf<CharacterMover>(hero)->SetDirection(FORWARD);
    Step();
    EXPECT_EQ(buyer->State(), STATE::IN_RANGE);
    Advance(0.3);
    EXPECT_EQ(buyer->State(), STATE::CAN_BUY);

    GoTo({20, 0, 0});
    EXPECT_EQ(buyer->State(), STATE::OUT_OF_RANGE);
    // One zoom in and one out in all, so the visits to the two wrong barracks moved no camera.
    EXPECT_THAT((std::array{*zoomedIn, *zoomedOut}), ElementsAre(1, 1));

    GoTo({3, 0, 0});
    // The hero hasn't moved, so it is the fall that must end the visit and undo the zoom.
    barracks->ForceDestroyBuilding();
    Step();
    EXPECT_FALSE(buyer->CurrentBarracksController());
    EXPECT_EQ(*zoomedOut, 2);
}

TEST_F(BarracksTest, ABoughtSoldierIsPaidAtOnceAndLandsUprightOnItsSlot) {
    // Out of range nothing is sold and nothing is paid.
    Buy();
    EXPECT_EQ(inventory->GetAmount(hero, wood), 17);

    GoTo({3, 0, 0});
    // Three are paid for, 17 - 15 = 2, and the fourth is refused. One frame in range was enough,
    // so a purchase doesn't wait for `CAN_BUY`.
    for (int i = 0; i < 4; ++i) Buy();
    EXPECT_EQ(inventory->GetAmount(hero, wood), 2);
    EXPECT_EQ(hero->UnitsCount(), 0);
    Advance(0.5);
    ASSERT_EQ(hero->UnitsCount(), 3);

    const auto last = FindComponents<UnitController>().back();
    // Already counted among the hero's soldiers while still in the air.
    EXPECT_GT(PositionOf(last).y, 1);
    Advance(1);
    EXPECT_TRUE(last->IsEnabled());
    EXPECT_THAT(PositionOf(last), IsNear(last->GetFormationPosition(), 0.01f));
    EXPECT_THAT(last->GetTransform().Up(), IsNear(UP, 1e-4f));
}

TEST_F(BarracksTest, ASoldierWhoseBuyerHasDiedWaitsForTheNextHero) {
    GoTo({3, 0, 0});
    Buy();
    // The soldier is paid for but hasn't arrived, so nobody is left to command him until the next
    // hero of the same army appears.
    Destroy(hero->GetSceneObject());
    Advance(1);
    const auto next = Hero(blue, {20, 0, 0});
    Step();
    EXPECT_EQ(next->UnitsCount(), 1);
}

TEST_F(BarracksTest, ASoldierStillPendingWhenTheLevelGoesNeverAppears) {
    GoTo({3, 0, 0});
    Buy();
    Scenes::Unload(level);
    Advance(1);
    // Inactive objects are included, so a soldier that was made but kept hidden would be found as
    // well.
    EXPECT_THAT(FindComponents<UnitController>(Inactive::INCLUDE), IsEmpty());
}

class TowerTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        data = Content::Load<TowerDefenseData>("data/buildings/tower/defense");
        data->attackRange = 20;
        data->healAmount = 5;
        data->healDelay = 1;
        data->healInterval = 2;
        // Each entry is the price of the next step and the value at this one: damage 10, then 15
        // for 30 coins. The last entry has no next step, so its price is 0.
        data->damage.upgradeLevels = {{30, 10}, {0, 15}};
        data->fireRate.upgradeLevels = {{20, 1}, {0, 0.8f}};
        tower = Building("tower", blue, {}, true);
    }

    Ref<TowerDefenseData> data;
    Ref<BuildingController> tower;
};

TEST_F(TowerTest, ItShootsAtOpponentsWithinHalfItsRangeWhileItStandsAndTheMatchIsOn) {
    Hero(blue, {-30, 0, 0});
    // Half the range of 20 is 10, so 10.5 is just outside, and exactly 10, tried next, is inside.
    const auto raider = Hero(red, {10.5f, 0, 0});
    Step();
    const auto damageIn = [&](double seconds) {
        const int before = DamageOf(raider);
        Advance(seconds);
        return DamageOf(raider) - before;
    };
    EXPECT_EQ(damageIn(2), 0);

    raider->GetTransform().SetPosition({10, 0, 0});
    // At one shot a second, three shots of 10 fit in just under 3 seconds. A fourth would make it
    // 40.
    EXPECT_EQ(damageIn(2.95), 30);
    const Vec3 muzzle = tower->GetTransform().Find("Model/Stages/Built/Canon/Pitch/Muzzle")->Position();
    // The tower is at the origin, so the flattened position of the muzzle is the direction in
    // which the cannon points.
    EXPECT_THAT(Normalized(Flat(muzzle)), IsNear(RIGHT, 0.01f));

    tower->ForceDestroyBuilding();
    EXPECT_EQ(damageIn(3), 0);
    Raise(tower);
    data->damage.IncLevel(*tower);
    // Less than one interval, so a single shot at the new damage.
    EXPECT_EQ(damageIn(0.95), 15);

    Content::Injected<InGameState>()->SetState(InGameState::StateEnum::END_GAME);
    EXPECT_EQ(damageIn(3), 0);
}

TEST_F(TowerTest, ItHealsItsOwnHeroWhileItStands) {
    const auto hero = Hero(blue, {9, 0, 0});
    Step();
    hero->GetHealth()->DecrementHp(100, nullptr, {});
    // The pauses add up to 0.9, 1.2, 2.9 and 3.2 seconds. The first healing comes after the delay
    // of 1, the second after the interval of 2, at 3, and each gives back 5.
    for (const auto& [seconds, damage] : {std::pair{0.9, 100}, {0.3, 95}, {1.7, 95}, {0.3, 90}}) {
        Advance(seconds);
        EXPECT_EQ(DamageOf(hero), damage);
    }
    tower->ForceDestroyBuilding();
    Advance(5);
    EXPECT_EQ(DamageOf(hero), 90);
}

TEST_F(TowerTest, TheTablesDescribeTheNextStepAndAFractionalValueKeepsItsPointWhenWhole) {
    EXPECT_EQ(data->damage.GetDescription(*tower), "Damage 10(+5)");
    data->damage.IncLevel(*tower);
    EXPECT_EQ(data->damage.GetDescription(*tower), "Damage 15");

    // The last two values are equal, so the step between them shows no change in brackets, just
    // like the last level.
    data->fireRate.upgradeLevels = {{20, 2}, {35, 1}, {55, 0.8f}, {80, 0.65f}, {0, 0.65f}};
    for (const char* expected : {"Fire rate 2.0(-1.0) s", "Fire rate 1.0(-0.2) s", "Fire rate 0.8(-0.15) s",
                                 "Fire rate 0.65 s", "Fire rate 0.65 s"}) {
        EXPECT_EQ(data->fireRate.GetDescription(*tower), expected);
        data->fireRate.IncLevel(*tower);
    }
}

TEST_F(TowerTest, OnlyThePlayerAtItsOwnTowerOpensThePanelAndAnUpgradeCostsCoins) {
    const auto panel = PartOf<TowerDefenseUI>(tower);
    const auto group = panel->GetComponent<CanvasGroup>();
    const auto button = panel->GetSceneObject().GetComponentInChildren<AnimButton>();
    // The player is 3 away from the tower, whatever his army, so only the army can decide whether
    // the panel opens.
    const auto player = [&](const Ref<ArmyData>& army) {
        return Hero(
            army, {3, 0, 0},
            R"("TowerDefenseUpgraderController": {}, "VirtualCamera": {}, "PlayerController": {"_virtualCamera": "@"},)");
    };
    player(red);
    Advance(0.3);
    EXPECT_EQ(group->Alpha(), 0);

    const auto owner = player(blue);
    const auto coins = Content::Injected<CurrencyData>();
    coins->Init(owner);
    // One coin short of the price of 30.
    coins->SetAmount(owner, 29);
    Advance(0.3);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_FALSE(button->Interactable());

    coins->SetAmount(owner, 70);
    button->clickEvent.Invoke();
    // After the first click 40 coins are left, enough for another 30, so it is the end of the
    // table that stops the second.
    button->clickEvent.Invoke();
    EXPECT_EQ(coins->GetAmount(owner), 40);
    EXPECT_EQ(data->damage.GetUpgrade(*tower).value, 15);
    EXPECT_EQ(button->GetSceneObject().GetComponentInChildren<Text>()->GetText(), "MAX");
    EXPECT_FALSE(button->Interactable());

    Destroy(owner->GetSceneObject());
    Advance(0.3);
    EXPECT_EQ(group->Alpha(), 0);
    // An invisible panel that still blocked rays would swallow clicks meant for what lies behind
    // it.
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(TowerTest, ADeadHeroAtHisOwnTowerHasNothingToSpendOnItsUpgrades) {
    const auto button = PartOf<TowerDefenseUI>(tower)->GetSceneObject().GetComponentInChildren<AnimButton>();
    const auto owner = Hero(
        blue, {3, 0, 0},
        R"("TowerDefenseUpgraderController": {}, "VirtualCamera": {}, "PlayerController": {"_virtualCamera": "@"},)");
    const auto coins = Content::Injected<CurrencyData>();
    coins->Init(owner);
    coins->SetAmount(owner, 500);
    Advance(0.3);
    ASSERT_TRUE(button->Interactable());

    // Dead but not destroyed: he still stands at the tower with 500 coins, so neither distance nor
    // price can be the reason for the refusal.
    owner->GetHealth()->DecrementHp(owner->GetHealth()->CurrentHp(), nullptr, {});
    Advance(0.3);
    EXPECT_FALSE(button->Interactable());
    // Invokes the event directly, past the disabled button, so the purchase itself has to refuse.
    button->clickEvent.Invoke();
    EXPECT_EQ(coins->GetAmount(owner), 500);
    EXPECT_EQ(data->damage.GetUpgrade(*tower).value, 10);
}

}  // namespace
}  // namespace game
