#include <fstream>

#include "tests/support/engine_test.h"
#include "tests/support/virtual_display.h"

namespace app {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// `playtest check` over a copy of the shipped content with one file changed.
class ContentCheckTest : public testing::Test {
protected:
    ContentCheckTest() {
        fs::copy(fs::canonical(Content::DefaultFolder()), content.Path(), fs::copy_options::recursive);
    }

    std::string Read(const std::string& file) const {
        std::ifstream in(content.Path() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(content.Path() / file, std::ios::binary | std::ios::trunc) << text;
    }
    /// Fails the test if `before` is not in the file, so that a change of the shipped content shows here.
    void Replace(const std::string& file, const std::string& before, const std::string& after) const {
        std::string text = Read(file);
        const std::size_t at = text.find(before);
        ASSERT_NE(at, std::string::npos) << file << " no longer holds " << before;
        Write(file, text.replace(at, before.size(), after));
    }

    ChildProcess::Outcome Check() const {
        return ChildProcess(
                   ProgramCommand("playtest", {"--content", content.Path(), "--data-dir", data.Path(), "check"}))
            .Wait();
    }

    TemporaryFolder content;
    TemporaryFolder data;
};

TEST_F(ContentCheckTest, AValueThatCannotPlayIsRefusedWithItsFileFieldAndReason) {
    constexpr const char* MEADOW = R"("scenePath": "scenes/levels/meadow")";
    const struct {
        const char* file;
        const char* before;
        const char* after;
        const char* complaint;
    } cases[] = {
        {"data/units/swordsman.json", R"("amount": 4,)", R"("amount": -5,)",
         "data/units/swordsman.json: UnitData.amount: -5 is less than 0: a price cannot be negative"},
        {"data/buildings/barracks.json", R"("amount": 10)", R"("amount": -1)",
         "data/buildings/barracks.json: building: BuildingData.recipe.0.amount: -1 is less than 0"},
        {"data/buildings/tower.json", R"({"price": 20, "value": 18})", R"({"price": -20, "value": 18})",
         "data/buildings/tower.json: defense: TowerDefenseData.damage.upgradeLevels.0.price: -20 is less than 0"},
        {"data/buildings/tower.json", R"("startHp": 1600)", R"("startHp": 0)",
         "data/buildings/tower.json: health: HealthData.startHp: 0 is less than 1: what has no hit points"},
        {"data/buildings/barracks.json", R"("startHp": 400)", R"("startHp": -5)",
         "data/buildings/barracks.json: health: HealthData.startHp: -5 is less than 1"},
        {"data/match/levels.json",
         R"("_list": ["data/match/levels/meadow", "data/match/levels/dunes", "data/match/levels/frost"])",
         R"("_list": [])", "data/match/levels.json: all: LevelDataSet: _list: it holds no level"},
        {"data/match/levels.json", MEADOW, R"("scenePath": "scenes/levels/bare")",
         "data/match/levels/meadow: LevelData.scene: scenes/levels/bare has no tower, so no army can be beaten"},
        {"data/match/levels.json", MEADOW, R"("scenePath": "scenes/levels/towers")",
         "data/match/levels/meadow: LevelData.scene: scenes/levels/towers has no building site, so no army can build"},
        {"data/match/levels.json", MEADOW, R"("scenePath": "scenes/levels/nowhere")",
         "data/match/levels/meadow: LevelData.scene: scenes/levels/nowhere is no scene"},
        {"data/stalls.json", nullptr, R"({"assets": {"stall/2": {"type": "MarketData"}}})",
         "data/stalls.json: stall/2: the name of an asset cannot hold a '/'"},
    };
    Write("scenes/levels/bare.json", R"({"objects": {"Scenery": {"template": "art/scenery/meadow"}}})");
    Write("scenes/levels/towers.json", R"({"objects": {"Tower": {"template": "templates/buildings/tower"}}})");
    for (const auto& [file, before, after, complaint] : cases) {
        SCOPED_TRACE(complaint);
        const bool existed = fs::exists(content.Path() / file);
        const std::string original = Read(file);
        if (before) {
            Replace(file, before, after);
        } else {
            Write(file, after);
        }
        const auto outcome = Check();
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.lines, Contains(HasSubstr(complaint)));
        existed ? Write(file, original) : void(fs::remove(content.Path() / file));
    }
}

TEST_F(ContentCheckTest, WhatADesignerMayMeanPasses) {
    Replace("data/units/swordsman.json", R"("amount": 4,)", R"("amount": 0,)");
    Replace("data/buildings/barracks.json", R"("amount": 10)", R"("amount": 0)");
    Replace("data/buildings/barracks.json", R"("unitBuildDelay": 0.2)", R"("unitBuildDelay": 0)");
    Replace("data/buildings/tower.json", R"("startHp": 1600)", R"("startHp": 1)");
    const auto outcome = Check();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(R"("errors":0)")));
}

}  // namespace
}  // namespace app
