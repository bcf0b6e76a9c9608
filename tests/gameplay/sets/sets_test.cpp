/*
 * Checks the runtime collections, random draws, small helpers and the quad tree. The quad tree
 * tests fill a plain vector of dots, which the tree copies into its own structure on a rebuild;
 * queries answer from the last rebuild, so a change to the vector shows after enough frames or an
 * explicit refresh. Results go into a buffer that the caller provides, and the returned count
 * tells how much of it is valid.
 */
#include "gameplay/sets/callback_property.h"
#include "gameplay/sets/layer_utils.h"
#include "gameplay/sets/random_proba_selector.h"
#include "gameplay/sets/range_value.h"
#include "gameplay/sets/runtime_array.h"
#include "gameplay/sets/runtime_set.h"
#include "gameplay/spatial/quad_tree_system.h"
#include "gameplay/spatial/vector3_utils.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

using ::testing::AllOf;
using ::testing::ThrowsMessage;

using SetsTest = GameplayTest;

// Logs each renumbering as the item followed by its new index, so one string shows both which
// items moved and in what order.
template <class Base>
struct Recording : Base {
    void Shift(const char& item, int newIndex) override { shifts += item + std::to_string(newIndex); }
    std::string shifts;
};

TEST_F(SetsTest, RemovingFromASetOrAnArrayRenumbersWhatFollows) {
    Recording<GenericRuntimeSet<char>> set;
    Recording<GenericRuntimeArray<char>> array;
    for (const char item : {'A', 'B', 'C', 'D'}) EXPECT_EQ(set.Add(item), array.Add(item));
    EXPECT_EQ(set.Add('A'), -1);
    // From A B C D, removing B moves C to 1 and D to 2. D is then last and X is absent, so neither
    // removal shifts anything.
    for (const char item : {'B', 'D', 'X'}) {
        set.Remove(item);
        array.Remove(item);
    }
    EXPECT_EQ(set.shifts, "C1D2");
    EXPECT_EQ(array.shifts, "C1D2");

    // Indexes 2 to 998 stay empty, yet with the last slot taken Add has no place after it and
    // throws.
    array.AddAt('Z', 999);
    // A and C remain, so 2 is the first invalid index: the upper bound in the message is
    // exclusive.
    EXPECT_THAT([&] { set.GetAt(2); }, ThrowsMessage<ArgumentError>("index 2 out of range 0 -> 2"));
    EXPECT_THAT([&] { array.Add('Y'); }, ThrowsMessage<RangeError>("capacity 1000 has been reached"));
    EXPECT_THROW(GenericDataSet<DataAsset>().GetRandom(), Error);
}

TEST_F(SetsTest, DrawsKeepToTheirRangesAndWeights) {
    RangeIntValue range(2, 5);
    RandomProbaSelector<DataAsset> selector;
    selector.probas = {{1}, {0}, {3}};
    // GetSameRandom has to keep returning this value even while GetRandom draws new ones in
    // between.
    const int kept = range.GetSameRandom();
    std::set<int> drawn;
    std::map<int, int> picks;
    for (int i = 0; i < 2000; ++i) {
        drawn.insert(range.GetRandom());
        ++picks[selector.GetRandomProbaDesc()->proba];
        ASSERT_EQ(range.GetSameRandom(), kept);
    }
    // The upper bound, 5, is exclusive.
    EXPECT_EQ(drawn, std::set({2, 3, 4}));
    EXPECT_EQ(picks[0], 0);
    // Weight 3 out of a total of 4 gives 2000 * 3 / 4 = 1500 expected picks. The standard
    // deviation is about 19, so a margin of 100 leaves ample room for chance.
    EXPECT_NEAR(picks[3], 1500, 100);
}

TEST_F(SetsTest, SmallHelpersDoWhatTheySay) {
    CallbackProperty<int> property = 1;
    int told = 0;
    property.Callback = [&](const int& value) { told = value; };
    property.SetValue(2);
    EXPECT_EQ(told, 2);

    // The difference is 2^32 - 1, which overflows an int, so it must be taken in a wider type. As
    // a float it rounds to 2^32, whose square is 2^64.
    EXPECT_FLOAT_EQ(Vector3Utils::SqrDistance(glm::ivec2(INT_MIN, 0), glm::ivec2(INT_MAX, 0)), std::pow(2.0f, 64.0f));

    // A is inactive, so this also shows that the walk down to B does not skip inactive objects.
    const auto root = Spawn(R"({"children": {"A": {"active": false, "children": {"B": {}}}}})");
    Utils::SceneObjectUtils::SetLayerRecursively(root, 7);
    EXPECT_EQ(At<Transform>(root, "A/B")->GetSceneObject().Layer(), 7);
}

// A plain struct, not a component: the tree needs a position to sort it by and a path to name it
// with in a warning.
struct Dot {
    Vec2 Position2D() const { return position; }
    std::string Path() const { return name; }
    Vec2 position;
    std::string name = "dot";
};
using DotPtr = std::shared_ptr<Dot>;

struct Dots : QuadTreeSystem<DotPtr> {
    static void Describe(Type<Dots>& type) { type.Name("Dots").Base<QuadTreeSystem>(); }
    // The span views the vector itself, so it is valid just until `all` next reallocates.
    std::span<const DotPtr> Items() const override { return all; }

    std::vector<DotPtr> all;
};

class QuadTreeTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // The type has to be registered before the spawn, whose JSON names it. The bounds are x,
        // y, width and height, so they run from -33.3 to 33.4 on both axes.
        GetEngine().Types().Add<Dots>();
        dots = Spawn<Dots>(R"({"components": {"Dots": {"_bounds": [-33.3, -33.3, 66.7, 66.7]}}})");
    }
    void Add(const Vec2& position, std::string name = "dot") {
        dots->all.push_back(std::make_shared<Dot>(position, std::move(name)));
    }

    Ref<Dots> dots;
    // Sized up front because queries write into it and do not grow it; the largest test adds 900
    // dots.
    std::vector<DotPtr> found = std::vector<DotPtr>(1000);
};

TEST_F(QuadTreeTest, ItAgreesWithLookingAtEveryPointAndAllocatesNothingOnceWarm) {
    // Three kinds of dots: some spread widely enough to fall outside the bounds, some crowded
    // within 0.01 of a point, and some on exactly the same spot, which no amount of splitting can
    // separate.
    for (int i = 0; i < 300; ++i) {
        Add(Random().InsideUnitCircle() * 50.0f);
        Add(Vec2(10, -10) + Random().InsideUnitCircle() * 0.01f);
        Add({0, 0});
    }
    Step();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("outside its bounds")));
    const Rect bounds{-33.3f, -33.3f, 66.7f, 66.7f};
    for (int i = 0; i < 200; ++i) {
        const Vec2 corner = Random().InsideUnitCircle() * 30.0f;
        const Rect area{corner.x - 10, corner.y - 10, Random().Range(0.0f, 40.0f), Random().Range(0.0f, 40.0f)};
        std::set<DotPtr> expected;
        for (const DotPtr& dot : dots->all) {
            // Dots outside the tree's bounds are not found even when the area covers them.
            if (area.Contains(dot->position) && bounds.Contains(dot->position)) expected.insert(dot);
        }
        const int count = dots->GetItemsInArea(area, found);
        // The count is compared as well as the set, since a dot returned twice would vanish in the
        // set.
        ASSERT_EQ(count, std::ssize(expected));
        ASSERT_EQ(std::set(found.begin(), found.begin() + count), expected);
    }
    EXPECT_EQ(CountAllocations([&] {
                  dots->Refresh();
                  dots->GetItemsInArea(bounds, found);
              }),
              0);
    // At least 600 dots lie within the bounds, so five places cannot hold them; the query throws
    // instead of cutting the result short.
    EXPECT_THAT([&] { dots->GetItemsInArea(bounds, std::span(found).first(5)); },
                ThrowsMessage<RangeError>("items array provided is too short need 5, has 5"));
}

TEST_F(QuadTreeTest, ItIsRebuiltEveryTenthFrameOrWhenToldTo) {
    const auto count = [&] { return dots->GetItemsInArea({-1, -1, 2, 2}, found); };
    Step();
    Add({0, 0});
    // The first Step rebuilt the tree while it was empty. Nine frames later it still answers from
    // that; the tenth rebuilds it.
    Step(9);
    EXPECT_EQ(count(), 0);
    Step();
    EXPECT_EQ(count(), 1);
    dots->all.clear();
    // No frame passes here, so the rebuild has to happen inside the query itself.
    dots->RefreshBeforeNextQuery();
    EXPECT_EQ(count(), 0);
}

TEST_F(QuadTreeTest, TheFirstItemOutsideItsBoundsIsNamedOnceAndTheOthersStillCount) {
    TakeProblems();
    Add({0, 0}, "inside");
    Add({40, 0}, "stray");
    Add({0, -50}, "another");
    // Each round gives the tree both a scheduled and a requested rebuild, so a warning repeated
    // per rebuild would show up in the list below.
    for (int i = 0; i < 3; ++i) {
        Step(QuadTreeSystem<DotPtr>::REFRESH_FRAMES_INTERVAL);
        dots->RefreshBeforeNextQuery();
        EXPECT_EQ(dots->GetItemsInArea({-100, -100, 200, 200}, found), 1);
        EXPECT_EQ(found[0]->name, "inside");
    }
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("stray at (40, 0)"),
                                                  HasSubstr("outside its bounds (x:-33.3, y:-33.3, width:66.7"))));
}

}  // namespace
}  // namespace gameplay
