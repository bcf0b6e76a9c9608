/*
 * Defines small JSON files in memory and loads them through Content to check how they become scene
 * objects and data assets. The fixture registers the described types and a sword, a knight and a
 * giant that extends the knight; tests use these or define files of their own. Refusals are
 * checked by the text of the ContentError, which names the file, the faulty place and the reason.
 * Generated files probe the limits on size and depth from both sides, and the last tests apply the
 * type descriptions to plain JSON records and to access by name.
 */
#include "engine/content/content_files.h"
#include "engine/content/content_loader.h"
#include "engine/types/bindable_event.h"
#include "engine/types/field_limits.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

enum class Edge { BLUNT, SHARP };
void Describe(EnumType<Edge>& type) { type.Value("BLUNT", Edge::BLUNT).Value("SHARP", Edge::SHARP); }

// The initial values are what a member left out of the JSON keeps, so an empty object gives price
// 1, edge BLUNT and no motto.
struct Grade {
    int price = 1;
    Edge edge = Edge::BLUNT;
    std::optional<std::string> motto;

    static void Describe(Type<Grade>& type) {
        type.Name("Grade")
            .Field("price", &Grade::price, AtLeast{0, "a price cannot be negative"})
            .Field("edge", &Grade::edge)
            .Field("motto", &Grade::motto);
    }
};

struct SwordData : DataAsset {
    float reach = 1;
    std::vector<Grade> grades;
    Ref<SceneObject> bearer;
    std::vector<Ref<SwordData>> spares;

    static void Describe(Type<SwordData>& type) {
        type.Name("Test.SwordData")
            .Field("reach", &SwordData::reach)
            .Field("grades", &SwordData::grades)
            .Field("bearer", &SwordData::bearer)
            .Field("spares", &SwordData::spares);
    }
    // Runs once the fields are filled, so it sees the reach from the file; what it throws reaches
    // the caller of the load as a ContentError that names the file and the type.
    void OnLoaded() override {
        if (reach < 0) throw ArgumentError("reach must not be negative");
    }
};

// Marks the border for sibling lookups: the arms below one Body find each other, and a rider's
// Body under another keeps its arms apart from those above.
struct Body : Component {
    int hp = 10;

    void Hurt(int amount) { hp -= amount; }
    static void Describe(Type<Body>& type) {
        type.Name("Test.Body").SiblingScope().Field("hp", &Body::hp).Method("Hurt", &Body::Hurt);
    }
};

// These links are filled in on loading where a file says nothing: body is the closest Body above,
// otherArm the other Arm in the same scope, where several are an error. For sword, a file can give
// null to leave it empty or an object to build a separate one.
struct Arm : Component {
    Ref<SwordData> sword;
    Ref<Body> body;
    Ref<Arm> otherArm;
    BindableEvent<int> onCut;

    static void Describe(Type<Arm>& type) {
        type.Name("Test.Arm")
            .Inject("sword", &Arm::sword)
            .Ancestor("body", &Arm::body)
            .Sibling("otherArm", &Arm::otherArm)
            .Field("onCut", &Arm::onCut);
    }
};

class ContentTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<SwordData, Body, Arm>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // Names the giant before it is defined, which works because references are resolved on
        // loading. The two also refer to each other, as the giant's left arm receives this sword.
        Content::Define("sword", R"({"type": "SwordData", "reach": 2, "bearer": "giant"})");
        // "@" stands for the root of the knight, wherever a copy of it ends up, so a nested knight
        // hurts its own Body and switches off its own Right. Hurt gets the number the event is
        // invoked with, SetActive the fixed argument.
        Content::Define("knight", R"({"components": {"Body": {"hp": 50}}, "children": {
            "Left": {"components": {"Arm": {"onCut": [{"target": "@/", "method": "Hurt"},
                                                      {"target": "@/Right", "method": "SetActive", "argument": false}]}}},
            "Right": {"components": {"Arm": {}}},
            "Plume": {}}})");
        // Members merge into the inherited ones: null removes Plume, "Test.Body" addresses the
        // same component that the knight calls "Body", and Rider overrides a member inside its own
        // copy of the knight.
        Content::Define("giant", R"({"template": "knight", "scale": 3, "components": {"Test.Body": {"hp": 500}},
            "children": {"Plume": null, "Right": {"components": {"Arm": {"sword": {"reach": 9}}}},
                         "Rider": {"template": "knight", "children": {"Left": {"components": {"Arm": {"sword": null}}}}}}})");
    }

    static Ref<Arm> ArmAt(const Ref<SceneObject>& root, std::string_view path) {
        return root->GetTransform().Find(path)->GetComponent<Arm>();
    }
};

TEST_F(ContentTest, TemplatesExtendAndContainOthersAndLinkThemselvesUp) {
    const auto giant = Instantiate(Content::Load<SceneObject>("giant"));
    const auto sword = Content::Load<SwordData>("sword");

    EXPECT_FALSE(giant->GetTransform().Find("Plume"));
    EXPECT_EQ(giant->GetTransform().LocalScale(), Vec3(3));
    EXPECT_EQ(sword->bearer, Content::Load<SceneObject>("giant"));
    EXPECT_EQ(ArmAt(giant, "Left")->sword, sword);
    EXPECT_EQ(ArmAt(giant, "Right")->sword->reach, 9);
    EXPECT_FALSE(ArmAt(giant, "Rider/Left")->sword);
    EXPECT_EQ(ArmAt(giant, "Left")->otherArm, ArmAt(giant, "Right"));
    EXPECT_EQ(ArmAt(giant, "Rider/Left")->otherArm, ArmAt(giant, "Rider/Right"));

    // 50 - 7 = 43 on the rider's own Body, while the giant's 500 and the loaded knight's 50 must
    // stay as they were.
    ArmAt(giant, "Rider/Left")->onCut.Invoke(7);
    EXPECT_EQ(ArmAt(giant, "Rider/Left")->body->hp, 43);
    EXPECT_EQ(ArmAt(giant, "Left")->body->hp, 500);
    EXPECT_FALSE(ArmAt(giant, "Rider/Right")->IsActiveAndEnabled());
    EXPECT_EQ(Content::Load<Body>("knight")->hp, 50);
}

TEST_F(ContentTest, AssetsShareAFileExtendEachOtherAndKeepTheirIdAcrossRuns) {
    // Defining the file again replaces it, which is why repeated calls still leave three assets in
    // total: sword, short and long.
    const auto load = [] {
        Content::Define("arms", R"({"assets": {"short": {"type": "SwordData", "grades": [{"price": 4}]},
                                               "long": {"extends": "arms/short", "reach": 5}}})");
        return Content::Load<SwordData>("arms/long");
    };
    Content::Load<SwordData>("sword");
    EXPECT_EQ(load()->grades.at(0).price, 4);
    EXPECT_EQ(load()->reach, 5);
    EXPECT_EQ(Content::LoadAll<SwordData>().size(), 3u);
    EXPECT_FALSE(Content::TryLoad<Body>("arms/long"));

    const int id = load()->InstanceId();
    // The sword was loaded first before the restart but not after it, so an id handed out in order
    // of loading would differ here.
    Restart();
    EXPECT_EQ(load()->InstanceId(), id);
}

TEST_F(ContentTest, AFaultNamesItsFileAndFieldAndLeavesNothingBehind) {
    Content::Define("inner", R"({"components": {"Body": {"hp": "many"}}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Axe"})", "bad.json: unknown type \"Axe\""},
        {R"({"type": "SwordData", "weight": 1})", "bad.json: SwordData.weight: SwordData has no such field"},
        {R"({"type": "SwordData", "grades": [{}, {"edge": "DULL"}]})",
         "bad.json: SwordData.grades.1.edge: expected one of BLUNT, SHARP"},
        {R"({"type": "SwordData", "grades": [{"price": 0}, {"price": -2}]})",
         "bad.json: SwordData.grades.1.price: -2 is less than 0: a price cannot be negative"},
        {R"({"assets": {"short": {"type": "SwordData"}, "a/b": {"type": "SwordData"}}})",
         "bad.json: a/b: the name of an asset cannot hold a '/'"},
        {R"({"type": "SwordData", "bearer": "nobody"})", "bad.json: SwordData.bearer: there is nothing at \"nobody\""},
        {R"({"type": "SwordData", "bearer": "../content/x"})",
         "bad.json: SwordData.bearer: \"../content/x\" is no plain path"},
        {R"({"type": "SwordData", "reach": -1})", "bad.json: SwordData: reach must not be negative"},
        {R"({"extends": "bad"})", "bad.json: \"bad\" contains itself"},
        {R"({"children": {"A": {"components": {"Leg": {}}}}})", "bad.json: A/Leg: unknown type \"Leg\""},
        {R"({"children": {"A": {"template": "bad"}}})", "bad.json: A/template: \"bad\" contains itself"},
        {R"({"children": {"A": {"template": "inner"}}})", "inner.json: Body.hp: expected a whole number, found a text"},
        {R"({"position": [1, 2]})", "bad.json: Transform.position: expected a list of 3 numbers"},
        {R"({"components": {"Arm": {"body": "@"}}})", "bad.json: Arm.body: \"@\" is no Test.Body"},
        {R"({"components": {"Arm#1": {}, "Arm#2": {}, "Arm#3": {}}})", "bad.json: Arm.otherArm: there are several Arm"},
        {R"({"components": {"Arm": {"onCut": [{"target": "@", "method": "Scream"}]}}})",
         "bad.json: Arm.onCut: bad has no method \"Scream\""},
        {R"({"tag": "a", "tag": "b"})", "bad.json: the member \"tag\" appears twice"},
        {R"({"tag": )", "bad.json: parse error at line 1"},
    };
    for (const auto& [json, message] : cases) {
        const int objects = Object::LiveCount();
        try {
            // Inside the try because some faults, such as an asset name with a '/', are already
            // thrown by Define, while others, such as a missing reference, come up in Load.
            Content::Define("bad", json);
            Content::Load<Object>("bad");
            ADD_FAILURE() << json;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), StartsWith(message));
        }
        EXPECT_EQ(Object::LiveCount(), objects) << json;
    }
}

/// What loading `path` was refused with, or "accepted".
std::string Refusal(const std::string& path) {
    // Asking for the base type Object lets one helper load scene objects and data assets alike. An
    // exception of another type passes through and fails the test.
    try {
        Content::Load<Object>(path);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "accepted";
}

// A few small files can name each other into more than memory holds, or deeper than the stack reaches. What a
// template or scene makes is counted as it is expanded, and refused naming the file and the chain that made it.
TEST_F(ContentTest, WhatTemplatesAndAssetsExpandIntoStaysWithinItsBudgets) {
    // Each of `count` files is made by `make` from its number and the path of the next; the last stands alone.
    const auto chain = [](const std::string& name, int count, const std::function<std::string(std::string)>& make) {
        for (int i = 0; i < count; ++i) {
            Content::Define(fmt::format("{}{}", name, i),
                            i + 1 == count ? "{}" : make(fmt::format("{}{}", name, i + 1)));
        }
    };
    const auto extend = [](const std::string& next) { return fmt::format(R"({{"template": "{}"}})", next); };
    const auto hold = [](const std::string& next) {
        return fmt::format(R"({{"children": {{"A": {{"template": "{}"}}}}}})", next);
    };
    const auto tenOf = [](const std::string& next) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += fmt::format(R"({}"C{}": {{"template": "{}"}})", i ? ", " : "", i, next);
        return fmt::format(R"({{"children": {{{}}}}})", children);
    };
    constexpr int LONGEST = ContentFiles::LONGEST_CHAIN;

    chain("ten", 7, tenOf);
    // ten2 makes 1 + 10 + 100 + 1,000 + 10,000 = 11,111 objects. ten1 with its first nine children
    // comes to 1 + 9 * 11,111 = 100,000, exactly the limit, so its tenth child, C9, is refused.
    EXPECT_EQ(Refusal("ten2"), "accepted");
    EXPECT_EQ(Refusal("ten0"),
              "ten1.json: C9/template: with \"ten2\" it would make more than 100,000 objects and components: ten0 > "
              "ten1 > ten2 > ten3 > ten4 > ten5 > ten6");
    // Ten objects that hold a long list each make few objects, but many values.
    std::string zeros;
    // Eight such lists hold 480,000 values and a ninth would make 540,000, hence the refusal at
    // C8. A list is no valid hp, but the budget is checked during expansion, before that is
    // noticed.
    for (int i = 0; i < 60'000; ++i) zeros += i ? ",0" : "0";
    Content::Define("list", fmt::format(R"({{"components": {{"Body": {{"hp": [{}]}}}}}})", zeros));
    Content::Define("lists", tenOf("list"));
    EXPECT_THAT(Refusal("lists"), StartsWith("lists.json: C8/template: with \"list\" it would make more than 500,000 "
                                             "values: lists > list"));

    chain("long", LONGEST, extend);
    EXPECT_EQ(Refusal("long0"), "accepted");
    // These are 65 files, longer0 to longer64, so taking in the last one crosses the limit of 64.
    // The message shows four names at each end of the chain: 4 + 57 + 4 = 65.
    chain("longer", LONGEST + 1, extend);
    EXPECT_EQ(Refusal("longer0"),
              "longer63.json: template: more than 64 templates would extend or hold each other: "
              "longer0 > longer1 > longer2 > longer3 > (57 more) > longer61 > longer62 > longer63 > "
              "longer64");
    // The same when the far end was expanded first, as when a game loads it alone.
    chain("held", LONGEST + 1, hold);
    // Each load here finds the rest of the chain already expanded, so its length has to be known
    // along with the result; otherwise held0 would seem to hold just one template.
    for (int i = LONGEST; i > 0; --i) ASSERT_EQ(Refusal(fmt::format("held{}", i)), "accepted") << i;
    EXPECT_THAT(Refusal("held0"),
                StartsWith("held0.json: A/template: more than 64 templates would extend or hold each other"));
    // Many thousands are refused alike, each in a time that the limit bounds.
    chain("endless", 12'000, extend);
    EXPECT_THAT(Refusal("endless0"), HasSubstr("more than 64 templates would extend or hold each other: endless0"));

    // Objects nest 100 deep in one file, and under 28 more in another.
    const auto nested = [](int depth, const std::string& inside) {
        std::string json = inside;
        // The text passed as inside is itself one level, so the loop adds depth - 1 levels around
        // it.
        for (int i = 1; i < depth; ++i) json = fmt::format(R"({{"children": {{"A": {}}}}})", json);
        return json;
    };
    for (const char* deep : {"deep", "deep2"}) Content::Define(deep, nested(100, "{}"));
    // The innermost object here becomes the root of deep, so 28 + 100 = 128 levels just fit, while
    // nesting 30 gives 29 + 100 = 129.
    Content::Define("deeper", nested(29, R"({"template": "deep"})"));
    Content::Define("deepest", nested(30, R"({"template": "deep"})"));
    // deep was expanded earlier, so deepest is refused at the place that names it. deep2 has not
    // been, so the limit is hit while working inside that file, and the message starts with
    // deep2.json.
    Content::Define("sunk", nested(30, R"({"template": "deep2"})"));
    EXPECT_EQ(Refusal("deeper"), "accepted");
    EXPECT_THAT(Refusal("deepest"), AllOf(StartsWith("deepest.json: A/A/"),
                                          HasSubstr("/template: with \"deep\" objects would nest more than 128 deep")));
    EXPECT_THAT(Refusal("sunk"), AllOf(StartsWith("deep2.json: A/A/"),
                                       HasSubstr("objects would nest more than 128 deep"), HasSubstr("sunk > deep2")));

    const auto assets = [](const std::string& name, int count) {
        std::string members;
        for (int i = 0; i + 1 < count; ++i)
            members += fmt::format(R"("a{}": {{"extends": "{}/a{}"}}, )", i, name, i + 1);
        Content::Define(
            name, fmt::format(R"({{"assets": {{{}"a{}": {{"type": "SwordData", "reach": 4}}}}}})", members, count - 1));
    };
    // The limit counts the assets that are extended, not the one that starts the chain: a0 with 64
    // behind it loads, while a0 with 65 behind it is refused.
    assets("chain", LONGEST + 1);
    EXPECT_EQ(Content::Load<SwordData>("chain/a0")->reach, 4);
    assets("longer", LONGEST + 2);
    EXPECT_EQ(Refusal("longer/a0"),
              "longer.json: a0: extends: more than 64 assets would extend each other: longer/a1 > "
              "longer/a2 > longer/a3 > longer/a4 > (57 more) > longer/a62 > longer/a63 > "
              "longer/a64 > longer/a65");
}

// A file may name thousands of members of what it extends: each is found, overridden or removed in a time that does
// not grow with their number, and what stays keeps its order.
TEST_F(ContentTest, ThousandsOfChildrenAndFieldsAreOverriddenAndRemovedInOrder) {
    constexpr int MANY = 20'000;
    std::string children, removed;
    for (int i = 0; i < MANY; ++i) {
        children += fmt::format(R"({}"C{}": {{}})", i ? ", " : "", i);
        // Spares C7, C1007 and so on up to C19007, 20 in all, to which Z is added at the end. The
        // trailing comma is valid because the file puts its own C7 entry after this text.
        if (i % 1000 != 7) removed += fmt::format(R"("C{}": null, )", i);
    }
    Content::Define("crowd",
                    fmt::format(R"({{"components": {{"Body": {{"hp": 50}}}}, "children": {{{}}}}})", children));
    // Removing Body and then giving Test.Body in the same object replaces the component, so the
    // result has hp 7 rather than no Body.
    Content::Define("few",
                    fmt::format(R"({{"template": "crowd", "components": {{"Body": null, "Test.Body": {{"hp": 7}}}},
                                          "children": {{{}"C7": {{"components": {{"Body": {{"hp": 3}}}}}}, "Z": {{}}}}}})",
                                removed));
    const Ref<SceneObject> few = Content::Load<SceneObject>("few");
    std::vector<std::string> left;
    for (int i = 0; i < few->GetTransform().ChildCount(); ++i) left.push_back(few->GetTransform().Child(i).Name());
    EXPECT_EQ(left.size(), MANY / 1000 + 1);
    EXPECT_EQ(left.front(), "C7");
    EXPECT_EQ(left.at(1), "C1007");
    EXPECT_EQ(left.back(), "Z");
    EXPECT_EQ(few->GetComponent<Body>()->hp, 7);
    EXPECT_EQ(few->GetTransform().Find("C7")->GetComponent<Body>()->hp, 3);
}

// An asset written in place is made anew each time, so assets that hold copies of others multiply as templates do,
// and one that holds a copy of itself, or a chain of them that name each other, goes as deep as the stack.
TEST_F(ContentTest, WhatAssetsBuildInsideEachOtherStaysWithinItsBudgets) {
    Content::Define("spare0", R"({"type": "SwordData"})");
    // Each level holds ten copies of the one below: spare4 comes to 11,111 assets and loads, while
    // spare5 alone would come to 111,111.
    for (int i = 1; i <= 6; ++i) {
        std::string copies;
        for (int copy = 0; copy < 10; ++copy)
            copies += fmt::format(R"({}{{"extends": "spare{}"}})", copy ? ", " : "", i - 1);
        Content::Define(fmt::format("spare{}", i), fmt::format(R"({{"type": "SwordData", "spares": [{}]}})", copies));
    }
    EXPECT_EQ(Content::Load<SwordData>("spare4")->spares.at(9)->spares.at(9)->spares.size(), 10u);
    EXPECT_THAT(Refusal("spare6"), AllOf(StartsWith("spare6.json: SwordData.spares."),
                                         HasSubstr("it would make more than 100,000 objects and components: spare6 > "
                                                   "spare5 > spare4 > spare3")));

    Content::Define("itself", R"({"type": "SwordData", "spares": [{"extends": "itself"}]})");
    EXPECT_THAT(Refusal("itself"),
                AllOf(StartsWith("itself.json: SwordData.spares.0"),
                      HasSubstr("more than 100 files and assets would be built inside each other: itself > itself")));

    // Here the spares are named, not copied, yet each is loaded while the asset that names it is
    // still being built, so the depth grows all the same.
    const auto named = [](const std::string& name, int count) {
        for (int i = 0; i < count; ++i) {
            Content::Define(fmt::format("{}{}", name, i),
                            i + 1 == count
                                ? R"({"type": "SwordData"})"
                                : fmt::format(R"({{"type": "SwordData", "spares": ["{}{}"]}})", name, i + 1));
        }
    };
    named("near", ContentLoader::DEEPEST_BUILD);
    EXPECT_EQ(Refusal("near0"), "accepted");
    // far0 to far99 are 100 builds inside each other, so the refusal comes at far100, long before
    // the 10,000 files run out.
    named("far", 10'000);
    EXPECT_THAT(Refusal("far0"), AllOf(StartsWith("far100.json: more than 100 files and assets would be built inside "
                                                  "each other: far0 > far1 > far2 > far3 > (93 more)")));
}

TEST_F(ContentTest, AnAssetThatCouldNotBeFoundByItsNameIsNeverListed) {
    EXPECT_THROW(
        Content::Define("arms", R"({"assets": {"short": {"type": "SwordData"}, "a/b": {"type": "SwordData"}}})"),
        ContentError);
    // The one listed is the fixture's sword: short is valid but is dropped with its file. A '/'
    // separates file from asset in a path, which is why a name cannot hold one.
    EXPECT_EQ(Content::LoadAll<SwordData>().size(), 1u);
    EXPECT_FALSE(Content::TryLoad<SwordData>("arms/short"));
}

TEST_F(ContentTest, RecordsGoToAndFromJson) {
    EXPECT_EQ(ToJson(Grade{3, Edge::SHARP, "\"ouch\""}).Dump(), R"({"price":3,"edge":"SHARP","motto":"\"ouch\""})");
    // The missing price keeps its initial 1, the number 1 is read as SHARP and null leaves motto
    // empty. The unknown member is passed over here, whereas a content file is refused for one.
    const auto grade = FromJson<Grade>(JsonValue::Parse(R"({"edge": 1, "motto": null, "newer": true})"));
    EXPECT_EQ(ToJson(grade).Dump(), R"({"price":1,"edge":"SHARP","motto":null})");
    EXPECT_THROW(FromJson<Grade>(JsonValue::Parse(R"({"price": 1e30})")), FormatError);
}

TEST_F(ContentTest, MembersAreReadWrittenAndCalledByName) {
    const auto body = Make<Body>();
    const TypeInfo& type = *GetEngine().Types().Find("Test.Body");
    type.FindField("hp")->Set(body.Get(), 30);
    const std::any five = 5;
    type.FindMethod("Hurt")->Invoke(body.Get(), {&five, 1});
    EXPECT_EQ(std::any_cast<int>(type.FindField("hp")->Get(body.Get())), 25);
    EXPECT_THROW(type.FindField("hp")->Set(body.Get(), 1.5), ArgumentError);
    // The transform is no Body, so the access is refused instead of reading hp from an object that
    // has none.
    EXPECT_THROW(type.FindField("hp")->Get(&body->GetTransform()), ArgumentError);
}

}  // namespace
}  // namespace engine
