/*
 * Checks how component and asset singletons are found, created and given up. Instance() may create
 * what is missing while Existing() only looks, and both must behave while the engine shuts down.
 * Tests that need a fresh engine call Restart, then set up content before asking for an instance.
 */
#include "core/toolkit/singleton.h"

#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/sequence.h"
#include "core/toolkit/vessor_static_data.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

struct Referee : LudexSingleton<Referee> {
    static void Describe(Type<Referee>& type) { type.Name("Test.Referee"); }
};

struct Rules : DataAssetSingleton<Rules> {
    static void Describe(Type<Rules>& type) { type.Name("Test.Rules").Field("from", &Rules::from); }
    void OnInit() override { ++inits; }

    // Described as a field, so an asset's JSON can replace it; the initial value remains when no
    // asset is found. The count below is not described and changes only through OnInit.
    std::string from = "defaults";
    int inits = 0;
};

class SingletonTest : public CoreTest {
    void RegisterTypes(TypeRegistry& types) override {
        CoreTest::RegisterTypes(types);
        types.Add<Referee, Rules>();
    }
};

TEST_F(SingletonTest, AMissingComponentIsMadeOnceAndKept) {
    EXPECT_FALSE(Referee::Existing());
    const Ref<Referee> referee = Referee::Instance();
    EXPECT_EQ(Referee::Instance(), referee);
    EXPECT_EQ(referee->Name(), "~Test.Referee");
    EXPECT_EQ(referee->GetSceneObject().GetScene(), &Scenes::Kept());
    EXPECT_THAT(Logged(), Contains(StartsWith("[LudexSingleton] An instance of Test.Referee is needed")).Times(1));

    GetEngine().Quit();
    // After quitting, a request yields an empty reference and a reported problem instead of a new
    // object.
    EXPECT_FALSE(Referee::Instance());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("already destroyed on application quit")));
}

TEST_F(SingletonTest, APlacedComponentIsAdoptedAndNeverReplaced) {
    const auto placed = Make<Referee>("Placed");
    EXPECT_EQ(Referee::Instance(), placed);
    EXPECT_THAT(Logged(), Contains("[LudexSingleton] Using instance already created: Placed"));
    Destroy(placed->GetSceneObject());
    Step();
    EXPECT_FALSE(Referee::Instance());
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(SingletonTest, OfTwoComponentsTheFirstIsUsed) {
    const auto first = Make<Referee>();
    Make<Referee>();
    EXPECT_EQ(Referee::Instance(), first);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("never be more than 1 singleton")));
}

TEST_F(SingletonTest, CleanUpCodeMayUseTheToolkitWhileTheEngineShutsDown) {
    struct Tidy : Component {
        void OnDestroyed() override {
            // Runs while the engine is being taken down. Work scheduled now must be dropped, so
            // either callback running is a failure, and asking for a singleton must not bring one
            // to life.
            Sequence::Run([] { FAIL(); }, 1);
            MainThreadExecutor::ExecuteInUpdate([] { FAIL(); });
            EXPECT_FALSE(Referee::Existing());
        }
    };
    Restart();
    // Counted after a restart, so the figure covers just what a fresh engine holds. An object left
    // over from the second shutdown would raise it.
    const int objects = Object::LiveCount();
    Referee::Instance();
    Make<Tidy>();
    Restart();
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(SingletonTest, AnAssetIsLookedForInOrder) {
    std::vector<std::string> places;
    for (const char* best : {"defaults", "VessorData/Rules", "loaded", "Rules"}) {
        Restart();
        places.push_back(best);
        // Places pile up from round to round, and the newest must win over the earlier ones. In
        // round two "VessorData/Rules" beats the defaults; in round four "Rules" beats that and
        // the loaded asset. "defaults" is not a place that is searched, so round one ends with the
        // built-in value.
        for (const std::string& place : places)
            Content::Define(place, R"({"type": "Rules", "from": ")" + place + "\"}");
        if (places.size() > 2) Content::Load<Rules>("loaded");
        Rules::CreateCurrentInstance();
        EXPECT_EQ(Rules::Instance()->Path(), places.size() == 1 ? "Rules" : best);
        EXPECT_EQ(Rules::Instance()->from, best);
        EXPECT_EQ(Rules::Instance()->inits, 1);
    }
}

TEST_F(SingletonTest, StaticDataStartsFromWhatWasShipped) {
    Content::Define("VessorStaticData",
                    R"({"type": "VessorStaticData", "data": {"a": "1", "tips": "[1,2]", "z": "2"}})");
    const auto data = VessorStaticData::Instance();
    data->Remove("a");
    data->Set("", "ignored");
    // Changes a copy parsed for this call, so the stored text stays "[1,2]".
    data->GetJSON("tips")->Add(3);
    EXPECT_EQ(data->GetJSON("tips")->ToString(), "[1,2]");
    EXPECT_EQ(data->Get("z"), "2");
    EXPECT_EQ(data->Get("a", "none"), "none");
    EXPECT_FALSE(data->hasKey(""));
}

}  // namespace
}  // namespace core
