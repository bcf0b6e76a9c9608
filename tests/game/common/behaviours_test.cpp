/*
 * Exercises small reusable behaviours one at a time: contact and trigger forwarding, following,
 * nearest-item search, asset swapping and per-entity upgrade levels. The abstract ones get minimal
 * concrete types here, while the others are spawned from JSON on the hero fixture. Physics tests
 * step a few frames after each placement so that contacts are registered before anything is
 * removed or disabled.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/common/a_range_item_checker.h"
#include "game/common/assets_swapper.h"
#include "game/common/collider_forwarder.h"
#include "game/common/follow.h"
#include "game/common/trigger_forwarder.h"
#include "game/common/upgradable_data.h"
#include "game/ui/buyable_item.h"
#include "tests/game/hero/hero_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// An item whose reach each test sets directly; the search compares squared distances, hence the
// squared range.
struct Spot : Component, IRangeItem {
    float BuildSqrRange() const override { return range * range; }
    Transform& ToCheckTransform() const override { return GetTransform(); }
    float range = 0;
};

// Hands the search a plain set that the test fills itself; the emptied OnCreated skips whatever
// the base would set up.
struct Seeker : ARangeItemChecker<Spot> {
    void OnCreated() override {}
    const GenericRuntimeSet<Ref<Spot>>& Set() const override { return spots; }
    GenericRuntimeSet<Ref<Spot>> spots;
};

// Counts how often it is triggered. It needs a type name because the swapper test creates it from
// JSON.
struct Counter : Effect {
    static void Describe(Type<Counter>& type) { type.Name("Counter").Base<Effect>(); }
    void DoTrigger() override { ++count; }
    int count = 0;
};

// The smallest concrete table: the two overrides return empty values because the test reads just
// levels and values.
struct Table : UpgradableData<int, int> {
    BuyableItem GetBuyableItem(const EntityBehavior&, Callback<>) const override { return {}; }
    std::string GetDescription(const EntityBehavior&) const override { return {}; }
};

class BehavioursTest : public HeroTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        // The base registers its types first; Counter is added to them, not put in their place.
        HeroTest::RegisterTypes(types);
        types.Add<Counter>();
    }

    // Without gravity and with its position frozen, the ball stays exactly where it is put, so a
    // contact ends only when a test makes it end.
    Ref<SceneObject> PutBall(const Vec3& position) {
        return Spawn(
            R"({"components": {"SphereCollider": {}, "Rigidbody": {"useGravity": false, "freezePosition": "xyz"}}})",
            {{}, position, {}});
    }
};

TEST_F(BehavioursTest, AContactWithSomethingDestroyedEndsOnceAndDisablingEndsNone) {
    const auto forwarder = Spawn<ColliderForwarder>(
        R"({"position": [0, 5, 0], "components": {"BoxCollider": {}, "ColliderForwarder": {}}})");
    const auto ball = PutBall({1, 5, 0});
    // This second ball is still touching when the forwarder is disabled, so an exit count that
    // stays at 1 proves that disabling reports no contact exit.
    PutBall({-1, 5, 0});
    Step(3);
    int exits = 0;
    forwarder->collideExitEvent.AddListener([&](ColliderForwarder&, const Collision&) { ++exits; });
    Destroy(ball);
    Step(5);
    EXPECT_EQ(exits, 1);
    forwarder->SetEnabled(false);
    EXPECT_EQ(exits, 1);
}

TEST_F(BehavioursTest, DisablingATriggerForwarderReportsEverythingAsLeft) {
    const auto forwarder = Spawn<TriggerForwarder>(
        R"({"position": [0, 5, 0], "components": {"BoxCollider": {"isTrigger": true, "size": 4}, "TriggerForwarder": {}}})");
    std::vector<Ref<Collider>> left;
    forwarder->triggerExitEvent.AddListener(
        [&](TriggerForwarder&, const Ref<Collider>& other) { left.push_back(other); });
    const auto first = PutBall({1, 5, 0})->GetComponent<Collider>();
    // Stepping between the two balls fixes the order in which they enter, and the expected order
    // of leaving relies on it.
    Step(3);
    const auto second = PutBall({-1, 5, 0})->GetComponent<Collider>();
    Step(3);
    forwarder->SetEnabled(false);
    // No step runs between enabling and disabling again, so no ball has re-entered; the second
    // disabling must find an empty list and report nobody twice.
    forwarder->SetEnabled(true);
    forwarder->SetEnabled(false);
    EXPECT_THAT(left, ElementsAre(first, second));
}

TEST_F(BehavioursTest, AFollowerTakesOnlyItsAxesAtItsSpeed) {
    struct Case {
        const char* settings;
        Vec3 position;
        Vec3 forward;
    };
    // The target's quarter turn makes its forward +x. The offset is turned with it: (0, 0, 1)
    // becomes +1 on x, giving (5, 3, 0). With x and z switched off, only the height 3 + 1 = 4 is
    // taken. At speed 1, sixty steps cover one unit of the five to the target, which is (4, 3) / 5
    // = (0.8, 0.6). The last case follows only z, which is already 0, and looks along that same
    // direction.
    const Case cases[] = {
        {R"("offset": [0, 0, 1])", {5, 3, 0}, FORWARD},
        {R"("offset": [0, 1, 1], "x": false, "z": false)", {0, 4, 0}, FORWARD},
        {R"("updateType": "UPDATE", "lerpTranslateSpeed": 1, "rotationY": true)", {0.8f, 0.6f, 0}, RIGHT},
        {R"("x": false, "y": false, "rotationX": true, "rotationY": true, "rotationType": "LOOK_AT")",
         {},
         {0.8f, 0.6f, 0}},
    };
    for (const Case& c : cases) {
        // Doubled braces are literal in a format string; the one plain pair receives the case's
        // settings.
        const auto follower = Spawn<Follow>(fmt::format(R"({{"children": {{
            "Target": {{"position": [4, 3, 0], "rotation": [0, 90, 0]}},
            "Follower": {{"components": {{"Follow": {{"toFollow": "@../Target", {}}}}}}}}}}})",
                                                        c.settings));
        Step(60);
        EXPECT_THAT(follower->GetTransform().Position(), IsNear(c.position, 0.01f)) << c.settings;
        EXPECT_THAT(follower->GetTransform().Forward(), IsNear(c.forward, 0.01f)) << c.settings;
    }
}

TEST_F(BehavioursTest, TheClosestItemIsTheFirstNearestWhoseOwnRangeReaches) {
    const auto seeker = Make<Seeker>();
    const auto add = [&](float x, float range) {
        const auto spot = Make<Spot>();
        spot->GetTransform().SetPosition({x, 0, 0});
        spot->range = range;
        seeker->spots.Add(spot);
        return spot;
    };
    // At distance 1 a range of 0.9 falls short (0.81 against 1), so nothing is found although an
    // item exists.
    add(1, 0.9f);
    EXPECT_FALSE(seeker->FindClosest());
    add(5, 9);
    // Distance 3 with range 3 counts as reached, since 9 equals 9. It beats the item at 5, and it
    // also beats the equally near one at -3 because that one is added later.
    const auto onTheBoundary = add(3, 3);
    add(-3, 9);
    EXPECT_EQ(seeker->FindClosest(), onTheBoundary);
}

TEST_F(BehavioursTest, ASwapperShowsOneStateAndMarksEachLaterOne) {
    const auto swapper = Spawn<AssetsSwapper>(R"({"children": {"A": {}, "B": {}, "C": {}, "D": {}}, "components": {
        "Entity": {}, "Counter": {},
        "AssetsSwapper": {"_assetsParent": "@", "_assetStates": ["@A", "@B", "@C", "@D"], "_updateEffects": ["@"]}}})");
    // Each entry holds the coefficient, the child expected to be active and the total of effects
    // so far. The expected children match the coefficient times 3, rounded down and held within 0
    // to 3: 0.99 gives 2, only a full 1 gives 3, and 7 and -1 stop at the ends. The first display
    // plays no effect, nor does staying on a state or falling back to an earlier one.
    const std::tuple<float, int, int> steps[] = {{0.3f, 0, 0}, {0.2f, 0, 0}, {0.99f, 2, 1},
                                                 {1, 3, 2},    {7, 3, 2},    {-1, 0, 2}};
    for (const auto& [coef, shown, effects] : steps) {
        swapper->UpdateAsset(coef);
        // The step comes before the checks so that the swap and its effects have had a frame to
        // take place.
        Step();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(swapper->GetTransform().Child(i).GetSceneObject().IsActiveSelf(), i == shown);
        EXPECT_EQ(swapper->GetComponent<Counter>()->count, effects) << coef;
    }
}

TEST_F(BehavioursTest, UpgradesStopAtTheTopAndBelongToOneEntity) {
    const auto owner = Spawn<Health>(R"({"components": {"Entity": {}, "Health": {"_healthData": {}}}})");
    // The copy is an entity of its own, so a level kept per entity must not carry over to it.
    const auto other = Instantiate(owner);
    Table table;
    // An entity that was never registered is an argument error; a registered one whose table has
    // no levels is a range error instead.
    EXPECT_THROW(table.IncLevel(*owner), ArgumentError);
    EXPECT_THROW(table.GetUpgrade(*owner), ArgumentError);
    table.Register(*owner);
    EXPECT_THROW(table.GetUpgrade(*owner), RangeError);

    table.upgradeLevels = {{5, 10}, {6, 20}, {0, 30}};
    EXPECT_EQ(table.GetNextUpdate(*owner).value, 20);
    // Three increments on three levels must stop at the last one, index 2, instead of running past
    // the end.
    for (int i = 0; i < 3; ++i) table.IncLevel(*owner);
    // Registering again must not reset the level that the owner has reached.
    table.Register(*owner);
    table.Register(*other);
    EXPECT_TRUE(table.IsMaxlevel(*owner));
    // At the top there is no next level, so the last one is returned.
    EXPECT_EQ(table.GetNextUpdate(*owner).value, 30);
    EXPECT_EQ(table.GetUpgrade(*other).value, 10);
}

}  // namespace
}  // namespace game
