#include <new>
#include <stdexcept>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::StartsWith;

/// Fails as an allocation does when it cannot be held. Thrown, not made, so that no sanitizer stops the test.
[[noreturn]] void RunOutOfMemory(const std::string& how) {
    if (how == "length") throw std::length_error("vector::_M_default_append");
    throw std::bad_alloc();
}

struct HoardData : DataAsset {
    std::string fails;

    static void Describe(Type<HoardData>& type) { type.Name("Test.HoardData").Field("fails", &HoardData::fails); }
    void OnLoaded() override {
        if (!fails.empty()) RunOutOfMemory(fails);
    }
};

/// Cannot be made while `failing` is set, as an object too large for what is left.
struct Greedy : Component {
    static inline bool failing = false;

    Greedy() {
        if (failing) RunOutOfMemory("alloc");
    }
    static void Describe(Type<Greedy>& type) { type.Name("Test.Greedy"); }
};

struct Keeper : Component {
    Ref<HoardData> hoard;

    static void Describe(Type<Keeper>& type) { type.Name("Test.Keeper").Field("hoard", &Keeper::hoard); }
};

class OutOfMemoryTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<HoardData, Greedy, Keeper>(); }
    void TearDown() override {
        Greedy::failing = false;
        EngineTest::TearDown();
    }
};

TEST_F(OutOfMemoryTest, AnAllocationThatFailsWhileContentLoadsNamesTheFileItWasLoading) {
    Content::Define("hoards/big", R"({"type": "HoardData", "fails": "alloc"})");
    Content::Define("hoards/long", R"({"type": "HoardData", "fails": "length"})");
    const struct {
        const char* json;
        bool greedy;
        const char* message;
    } cases[] = {
        {R"({"type": "HoardData", "fails": "alloc"})", false, "bad.json: HoardData: there is not enough memory"},
        {R"({"type": "HoardData", "fails": "length"})", false, "bad.json: HoardData: there is not enough memory"},
        {R"({"components": {"Keeper": {"hoard": {"fails": "alloc"}}}})", false,
         "bad.json: Keeper.hoard: there is not enough memory"},
        {R"({"components": {"Keeper": {"hoard": "hoards/big"}}})", false,
         "hoards/big.json: HoardData: there is not enough memory"},
        {R"({"children": {"A": {"components": {"Keeper": {"hoard": "hoards/long"}}}}})", false,
         "hoards/long.json: HoardData: there is not enough memory"},
        {R"({"children": {"A": {"components": {"Greedy": {}}}}})", true, "bad.json: there is not enough memory"},
    };
    for (const auto& [json, greedy, message] : cases) {
        SCOPED_TRACE(json);
        const int objects = Object::LiveCount();
        Content::Define("bad", json);
        Greedy::failing = greedy;
        try {
            Content::Load<Object>("bad");
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), StartsWith(message));
        } catch (const std::exception& error) {
            ADD_FAILURE() << "a bare " << error.what();
        }
        Greedy::failing = false;
        EXPECT_EQ(Object::LiveCount(), objects) << "nothing is left behind";
    }
}

}  // namespace
}  // namespace engine
