/*
 * Drives a pool that starts with two copies of one original and has a limit of three. A copy goes
 * out through Take and comes back through Recycle, SetAllAvailable or its own SetActive(false).
 * The tests call Step wherever the outcome of a destruction has to show.
 */
#include "gameplay/pool/objects_pool.h"

#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

class PoolTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // "T" has to be defined before the spawn below, whose pool entry refers to it by that
        // name.
        Content::Define("T", R"({"components": {"PoolableObject": {}}})");
        original = Content::Load<PoolableObject>("T");
        Spawn(R"({"children": {"Shelf": {}},
                  "components": {"ObjectsPool": {"pools": [{"pO": "T", "count": 2, "limit": 3, "parent": "@Shelf"}]}}})");
        pool = ObjectsPool::Instance();
    }

    Ref<PoolableObject> Take() { return pool->GetAvailable(original); }

    Ref<PoolableObject> original;
    Ref<ObjectsPool> pool;
};

TEST_F(PoolTest, ItGrowsAsFarAsItsLimit) {
    for (const char* path : {"Object/Shelf/T_0", "Object/Shelf/T_1", "Object/Shelf/T_2"}) {
        EXPECT_EQ(Take()->GetSceneObject().Path(), path);
    }
    EXPECT_FALSE(Take());
    EXPECT_FALSE(pool->GetAvailable<PoolableObject>());
    // With these arguments a fourth copy comes out past the limit of 3, hence the 4 in use below.
    EXPECT_TRUE(pool->GetAvailable(original, true, 5));
    EXPECT_EQ(pool->GetAllInUse(original).size(), 4u);
    pool->SetAllAvailable();
    EXPECT_THAT(pool->GetAlInlUse<PoolableObject>(), IsEmpty());
}

TEST_F(PoolTest, ACopyThatSwitchesItselfOffComesBackAndReusingItAllocatesNothing) {
    const auto copy = Take();
    std::vector<PoolObjectState> states;
    copy->stateChangedEvent.AddListener([&](Ref<PoolableObject> changed) { states.push_back(changed->State()); });
    copy->SetActive(false);
    EXPECT_THAT(states, ElementsAre(PoolObjectState::CAN_RESPAWN, PoolObjectState::AVAILABLE));
    // Switching itself off already returned the copy, so there is nothing left to recycle.
    EXPECT_FALSE(pool->Recycle(copy));
    // The listener pushes into a vector, whose growth would count as an allocation in the cycle
    // below.
    copy->stateChangedEvent.RemoveAllListeners();

    const auto cycle = [&] {
        const auto again = Take();
        Step();
        again->SetActive(false);
        Step();
    };
    // A first, uncounted round lets whatever is allocated once be allocated.
    cycle();
    EXPECT_EQ(CountAllocations(cycle), 0);
    EXPECT_EQ(pool->ObjectsCount(), 2);
}

TEST_F(PoolTest, ACopyOutlivesWhatItHungOnAndADestroyedOneIsNeverHandedOut) {
    const auto carried = Take();
    const auto carrier = SceneObject::Create("Carrier");
    carried->GetTransform().SetParent(carrier->GetTransform());
    Destroy(carrier);
    Step();
    ASSERT_EQ(Take(), carried);

    const auto doomed = Take();
    pool->Recycle(doomed);
    Destroy(doomed->GetSceneObject());
    // Taken before the frame runs: had the doomed copy been handed out, it would fail the check
    // after Step.
    const auto fresh = Take();
    Step();
    EXPECT_TRUE(fresh && fresh->IsActiveAndEnabled());
}

TEST_F(PoolTest, CleaningDestroysAndForgetsEverything) {
    const auto copy = Take();
    pool->Clean();
    EXPECT_FALSE(pool->Has(original));
    // Taking from a forgotten original starts it afresh: names begin at T_0 again, and one copy
    // exists, not two.
    EXPECT_EQ(Take()->Name(), "T_0");
    EXPECT_FALSE(pool->Recycle(copy));
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(pool->ObjectsCount(), 1);
}

}  // namespace
}  // namespace gameplay
