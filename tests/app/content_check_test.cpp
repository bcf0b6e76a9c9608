/*
 * Runs the `playtest check` command as a child process over a spoiled copy of the shipped content
 * and looks for the expected complaint in its output. The tests are tables: each case changes a
 * file or adds some, runs the check, compares the exit status and the lines, and then puts the
 * content back for the next case. They cover values out of range, files that cannot be read, and
 * small files that expand without bound. The last test makes sure that values right at the allowed
 * border still pass.
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "tests/support/engine_test.h"
#include "tests/support/virtual_display.h"

namespace app {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The start of a lathe of 129 points, one more than a profile may have.
std::string LongLathe() {
    // The points climb from height 4 in steps of 0.01, so the last of them, with i = 128, is at
    // about 5.28. The object is left open on purpose: the text replaces only the start of a part
    // in tower.json, and the rest of that part follows it and closes it.
    std::string points;
    for (int i = 0; i < 129; ++i) points += fmt::format("{}[1.5, {}]", i ? ", " : "", 4 + i * 0.01);
    return R"({"lathe": [)" + points + "]";
}

/// `playtest check` over a copy of the shipped content with one file changed.
class ContentCheckTest : public testing::Test {
protected:
    ContentCheckTest() {
        // Copied anew for each test, so a test may spoil what it likes without touching the
        // shipped files or another test.
        fs::copy(fs::canonical(Content::DefaultFolder()), content.Path(), fs::copy_options::recursive);
    }

    std::string Read(const std::string& file) const {
        // A file that does not exist reads as an empty string, which the first test relies on for
        // a file that a case adds. Binary mode keeps the bytes as they are, so that writing them
        // back restores the file exactly.
        std::ifstream in(content.Path() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& file, const std::string& text) const {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the check starts. It creates a missing file but no missing folder.
        std::ofstream(content.Path() / file, std::ios::binary | std::ios::trunc) << text;
    }
    /// Fails the test if `before` is not in the file, so that a change of the shipped content shows here.
    void Replace(const std::string& file, const std::string& before, const std::string& after) const {
        std::string text = Read(file);
        // Only the first occurrence is changed. When there is none, the function returns here and
        // the file keeps its text.
        const std::size_t at = text.find(before);
        ASSERT_NE(at, std::string::npos) << file << " no longer holds " << before;
        Write(file, text.replace(at, before.size(), after));
    }

    // Starts a new process each time, so nothing loaded for one case can be remembered in the
    // next, and waits for it to end. The data folder is a temporary one too.
    ChildProcess::Outcome Check() const {
        return ChildProcess(
                   ProgramCommand("playtest", {"--content", content.Path(), "--data-dir", data.Path(), "check"}))
            .Wait();
    }

    TemporaryFolder content;
    TemporaryFolder data;
};

TEST_F(ContentCheckTest, AValueThatCannotPlayIsRefusedWithItsFileFieldAndReason) {
    // These texts must match the shipped files byte for byte, line breaks and indentation
    // included, because Replace looks for them literally.
    constexpr const char* MEADOW = R"("scenePath": "scenes/levels/meadow")";
    constexpr const char* ROW_SIZES = R"("rowSizes": [
      {"unitsCount": 11, "rowSize": 5}, {"unitsCount": 27, "rowSize": 7}, {"unitsCount": 49, "rowSize": 10},
      {"unitsCount": 200, "rowSize": 16}
    ])";
    const struct {
        const char* file;
        // Null when the case writes a whole file instead of changing a part of one, as for
        // data/stalls.json.
        const char* before;
        // A std::string, because one text is built by LongLathe and another has a NUL byte inside.
        // That one is given its length of 14: read as a plain C string it would end after the 12
        // characters before the NUL. In the first case the nested counts multiply to 200000 x
        // 200000, or 40 billion, which is more than 32 bits can hold.
        std::string after;
        // A part of a line is enough, so several of these stop before the end of the message or
        // leave out the file at its start.
        const char* complaint;
    } cases[] = {
        {"art/models/barracks.json", R"("count": 2, "step": [0, 0, 3.56])",
         R"("count": 2, "step": [0, 0, 3.56], "parts": [{"count": 200000, "parts": [{"count": 200000}]}])",
         "art/models/barracks.json: built: Mesh: parts.2.parts.3.parts.0: with this part the model would have more "
         "than"},
        {"art/models/tower.json", R"({"lathe": [[1.42, 4.1], [1.92, 4.6], [1.92, 4.65]])", LongLathe(),
         "art/models/tower.json: built: Mesh: parts.2: a lathe has 129 points, and one can have at most 128"},
        {"art/home.json", R"("loop": true, "rate": 5,)", R"("loop": true, "rate": 5, "maxParticles": 2000000000,)",
         "art/home.json: Chips/ParticleSystem.maxParticles: 2000000000 is more than 10000"},
        {"art/home.json", R"("loop": true, "rate": 5,)", R"("loop": true, "rate": 5, "burst": 10001,)",
         "art/home.json: Chips/ParticleSystem.burst: 10001 is more than 10000"},
        {"art/home.json", R"("loop": true, "rate": 5,)", R"("loop": true, "rate": 600001,)",
         "art/home.json: Chips/ParticleSystem.rate: 600001 is more than 600000"},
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
        {"data/match/game.json", R"("gameDuration": 120)", R"("gameDuration": -120)",
         "data/match/game.json: GameData.gameDuration: -120 is not above 0: a match of no time is over as it starts"},
        {"data/match/game.json", R"("gameDuration": 120)", R"("gameDuration": 0)",
         "data/match/game.json: GameData.gameDuration: 0 is not above 0"},
        {"data/match/game.json", R"("seats": 4)", R"("seats": 1000)",
         "data/match/game.json: GameData: seats: 1000 is more than the 4 armies that can take them"},
        {"data/match/game.json", R"("seats": 4)", R"("seats": 0)",
         "data/match/game.json: GameData.seats: 0 is less than 1: the player takes a seat"},
        {"data/units/swordsman.json", R"("damage": 10)", R"("damage": -10)",
         "data/units/swordsman.json: UnitData.damage: -10 is less than 0: a blow cannot heal"},
        {"data/units/swordsman.json", R"("attackDuration": 0.8)", R"("attackDuration": 0)",
         "data/units/swordsman.json: UnitData.attackDuration: 0 is not above 0"},
        {"data/ai/personalities.json", R"("maxCollectedResourcesPerRow": 8)", R"("maxCollectedResourcesPerRow": -1)",
         "data/ai/personalities.json: all_rounder: HeroAIData.maxCollectedResourcesPerRow: -1 is less than 0"},
        {"data/match/levels.json", R"("_list": ["data/match/levels/meadow")",
         R"("_list": [null, "data/match/levels/meadow")",
         "data/match/levels.json: all: LevelDataSet._list.0: it is not set: a set lists only what is there"},
        {"art/models/barracks.json", R"("floor": {"type": "Mesh", "parts": [)",
         R"("floor": {"type": "Mesh", "parts": [{"mesh": "art/models/barracks/floor"},)",
         "art/models/barracks.json: floor: Mesh: parts: the model is made of itself"},
        {"art/models/barracks.json", R"("floor": {"type": "Mesh", "parts": [)",
         R"("floor": {"type": "Mesh", "parts": [{"parts": [{"mesh": "art/models/barracks/walls"}]},)",
         "Mesh: parts: the model is made of itself"},
        {"templates/resources/wood.json", R"("_resourceRewardData": "data/resources/wood")",
         R"("_resourceRewardData": "data/../data/resources/wood")",
         "templates/resources/wood.json: ResourceReward._resourceRewardData: \"data/../data/resources/wood\" is no "
         "plain "
         "path"},
        {"templates/resources/wood.json", R"("_resourceRewardData": "data/resources/wood")",
         R"("_resourceRewardData": "data//resources/wood")", "\"data//resources/wood\" is no plain path"},
        {"templates/resources/wood.json", R"("_resourceRewardData": "data/resources/wood")",
         R"("_resourceRewardData": "./data/resources/wood")", "\"./data/resources/wood\" is no plain path"},
        {"templates/resources/wood.json", R"("_resourceRewardData": "data/resources/wood")",
         R"("_resourceRewardData": "/data/resources/wood")", "\"/data/resources/wood\" is no plain path"},
        {"art/models/barracks.json", R"("sides": 4, "rings": 2)", R"("sides": 100000000, "rings": 2)",
         "art/models/barracks.json: walls: Mesh.parts.6.parts.0.parts.2.sides: 100000000 is more than 128: more sides "
         "look no rounder"},
        {"art/models/barracks.json", R"("sides": 4, "rings": 2)", R"("sides": 4, "rings": 2, "count": 0)",
         "Mesh.parts.6.parts.0.parts.2.count: 0 is less than 1: a part is placed once at least"},
        {"data/ai/personalities.json", R"("randomRetreatWaitTime": {"min": 3, "max": 5})",
         R"("randomRetreatWaitTime": {"min": 5, "max": 3})",
         "data/ai/personalities.json: all_rounder: HeroAIData.randomRetreatWaitTime: min 5 is more than max 3"},
        {"data/ai/personalities.json", R"("randomRetreatWaitTime": {"min": 3, "max": 5})",
         R"("randomRetreatWaitTime": {"min": -3, "max": 5})",
         "HeroAIData.randomRetreatWaitTime.min: -3 is less than 0: a time cannot be negative"},
        {"data/armies/blue.json", R"("spacing": 1.3)", R"("spacing": -1.3)",
         "ArmyData.armyFormations.spacing: -1.3 is less than 0"},
        {"data/armies/blue.json", R"({"unitsCount": 11, "rowSize": 5})", R"({"unitsCount": 11, "rowSize": 0})",
         "ArmyData.armyFormations.rowSizes.0.rowSize: 0 is less than 1"},
        {"data/armies/blue.json", ROW_SIZES, R"("rowSizes": [])",
         "ArmyData.armyFormations: rowSizes: a formation of blocks needs one row size"},
        {"VessorData/WorkspaceSettings.json", R"("Environment": "PRODUCTION")",
         R"("Environment": "PRODUCTION", "RequestTimeout": 0)",
         "VessorData/WorkspaceSettings.json: WorkspaceSettings.RequestTimeout: 0 is not above 0"},
        {"data/match/game.json", R"("seats": 4)", std::string("\"seats\": 4}\n\0{", 14),
         "data/match/game.json: a NUL byte at byte"},
    };
    // Two scenes for the level cases to point at: the first has scenery but no tower, the second a
    // tower but no building site. They stay for the whole test, while "scenes/levels/nowhere" is
    // left unwritten so that it names no scene.
    Write("scenes/levels/bare.json", R"({"objects": {"Scenery": {"template": "art/scenery/meadow"}}})");
    Write("scenes/levels/towers.json", R"({"objects": {"Tower": {"template": "templates/buildings/tower"}}})");
    for (const auto& [file, before, after, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // Has to be asked before the change, since afterwards the file exists either way.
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
        // A file that was there gets its old text back and an added one is removed, so each case
        // starts from the same content. The cast to void gives both branches one type, as
        // fs::remove returns a bool.
        existed ? Write(file, original) : void(fs::remove(content.Path() / file));
    }
}

/// The first bytes of a PNG as far as its size, which is all that is read before a picture too large is refused.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The lengths 16 here and 9 below are given because both literals hold NUL bytes, at which a
    // string made from the pointer alone would end.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        // PNG stores each side as four bytes with the highest first: 16385 is 0x4001 and becomes
        // 00 00 40 01.
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xFF);
    }
    return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

TEST_F(ContentCheckTest, AFileThatCannotBeReadIsNamedWithItsCause) {
    const fs::path game = content.Path() / "data/match/game.json";
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* complaint;
    } cases[] = {
        {"a folder",
         [&] {
             // The file has to go first, as a folder cannot be created under a name that a file
             // holds.
             fs::remove(game);
             fs::create_directory(game);
         },
         "data/match/game.json: this is a folder, not a file"},
        {"a FIFO",
         [&] {
             fs::remove(game);
             // Opening a FIFO to read normally blocks until something opens it to write, and
             // nothing here does. A check that opened the file before looking at its kind would
             // hang this test.
             ASSERT_EQ(mkfifo(game.c_str(), 0600), 0);
         },
         "data/match/game.json: this is no plain file"},
        {"a link loop",
         [&] {
             fs::remove(game);
             // The target is relative to the link's own folder, so the link leads to itself and
             // the system gives up on following it.
             fs::create_symlink("game.json", game);
         },
         "data/match/game.json: the file cannot be read: Too many levels of symbolic links"},
        {"a picture too wide",
         [&] {
             // One pixel past the longest side allowed, but only 16385 pixels in all, so the limit
             // on a side is the one that refuses it.
             Write("art/wide.png", PngHeader(16385, 1));
             Write("art/wide.json", R"({"type": "Texture", "file": "art/wide.png"})");
         },
         "art/wide.json: Texture: file: art/wide.png is 16385 x 1 pixels, and no side of a picture can be more than"},
        {"a picture too large",
         [&] {
             Write("art/wide.png", PngHeader(20000, 20000));
             Write("art/wide.json", R"({"type": "Texture", "file": "art/wide.png"})");
         },
         "art/wide.json: Texture: file: art/wide.png is 20000 x 20000 pixels"},
        {"a picture of too many pixels, each side within its limit",
         [&] {
             // Each side is just allowed, but together they make 268,435,456 pixels, 16 times the
             // most that a picture can have. The render target further down has 8192 x 4096, or
             // 33,554,432, which is twice that limit.
             Write("art/wide.png", PngHeader(16384, 16384));
             Write("art/wide.json", R"({"type": "Texture", "file": "art/wide.png"})");
         },
         "art/wide.json: Texture: file: art/wide.png is 16384 x 16384 pixels, and a picture can have at most 16777216"},
        {"a target of too many pixels",
         [&] { Write("art/wide.json", R"({"type": "RenderTexture", "size": [8192, 4096]})"); },
         "art/wide.json: RenderTexture: size: it is 8192 x 4096 pixels, and a picture can have at most 16777216"},
        {"no picture",
         [&] {
             // The name ends in .png but the bytes are no PNG's, so the complaint has to come from
             // the content and not from the name.
             Write("art/wide.png", "GIF89a");
             Write("art/wide.json", R"({"type": "Texture", "file": "art/wide.png"})");
         },
         "art/wide.json: Texture: file: art/wide.png is neither a PNG nor a JPEG"},
    };
    const std::string original = Read("data/match/game.json");
    for (const auto& [what, spoil, complaint] : cases) {
        SCOPED_TRACE(what);
        spoil();
        const auto outcome = Check();
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.lines, Contains(HasSubstr(complaint)));
        // The headers above have no picture data after them. Except in the case that expects it,
        // the complaint about an unknown format must not appear, which shows that the size was
        // read and was the reason.
        if (std::string_view(complaint).find("neither") == std::string_view::npos) {
            EXPECT_THAT(outcome.lines, Not(Contains(HasSubstr("neither a PNG nor a JPEG"))));
        }
        // Whatever stands at this path, a folder, a FIFO or a link, must go before the text is
        // written back: opening the FIFO to write would block, and the looping link could not be
        // opened at all. The link itself is removed, not followed.
        fs::remove_all(game);
        // Without this description the next case would report the old picture as well. The PNG may
        // stay, since the next picture case writes over it.
        fs::remove(content.Path() / "art/wide.json");
        Write("data/match/game.json", original);
    }
}

// A few small files can name each other into more than memory holds, or deeper than the stack reaches. Each is
// refused with its file and the chain that made it grow, and the check ends with its errors, not with a crash.
TEST_F(ContentCheckTest, FilesThatExpandPastTheirBudgetsAreRefusedWithTheirChain) {
    // Writes `count` files, numbered from 0, each made from the name of the next, and ends the
    // chain with an empty object. With a count of 8 the file t0 names t1, and so on to t7, which
    // is "{}".
    const auto chain = [&](const std::string& path, int count, const std::function<std::string(std::string)>& make) {
        fs::create_directories((content.Path() / path).parent_path());
        for (int i = 0; i < count; ++i) {
            Write(fmt::format("{}{}.json", path, i), i + 1 == count ? "{}" : make(fmt::format("{}{}", path, i + 1)));
        }
    };
    // Ten children, C0 to C9, all of the same template. Counted from the end, t7 is 1 object, t6
    // is 11, t5 is 111, t4 is 1,111 and t3 is 11,111. In t2 the root and nine children make
    // exactly 100,000, so the tenth, C9, is the one refused. Doubled braces are how fmt writes a
    // single one.
    const auto tenOf = [](const std::string& next) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += fmt::format(R"({}"C{}": {{"template": "{}"}})", i ? ", " : "", i, next);
        return fmt::format(R"({{"children": {{{}}}}})", children);
    };
    // One file of assets in which m0 is a single box and each later model holds ten copies of the
    // one before. Eight of them stay a small file, but m7 would come to ten million boxes.
    const auto meshes = [](int count) {
        std::string assets = R"("m0": {"type": "Mesh", "parts": [{"box": [1, 1, 1]}]})";
        for (int k = 1; k < count; ++k) {
            std::string parts;
            for (int i = 0; i < 10; ++i)
                parts += fmt::format(R"({}{{"mesh": {{"extends": "art/models/bomb/m{}"}}}})", i ? ", " : "", k - 1);
            assets += fmt::format(R"(, "m{}": {{"type": "Mesh", "parts": [{}]}})", k, parts);
        }
        return fmt::format(R"({{"assets": {{{}}}}})", assets);
    };
    const struct {
        const char* what;
        std::function<void()> write;
        const char* complaint;
    } cases[] = {
        {"eight templates each holding ten of the next", [&] { chain("templates/nest/t", 8, tenOf); },
         "templates/nest/t2.json: C9/template: with \"templates/nest/t3\" it would make more than 100,000 objects and "
         "components: templates/nest/t0 > templates/nest/t1 > templates/nest/t2 > templates/nest/t3"},
        {"a chain of templates, each extending the next",
         [&] {
             // The files t0 to t63 are the 64 templates allowed, so the complaint falls on t63,
             // which names a 65th. The next case holds templates as children instead of extending
             // them, and meets the same limit at the same file.
             chain("templates/chain/t", 200,
                   [](const std::string& next) { return fmt::format(R"({{"template": "{}"}})", next); });
         },
         "templates/chain/t63.json: template: more than 64 templates would extend or hold each other: "
         "templates/chain/t0 > templates/chain/t1"},
        {"a chain of templates, each holding the next",
         [&] {
             chain("templates/chain/t", 200, [](const std::string& next) {
                 return fmt::format(R"({{"children": {{"A": {{"template": "{}"}}}}}})", next);
             });
         },
         "templates/chain/t63.json: A/template: more than 64 templates would extend or hold each other"},
        {"a chain of assets, each extending the next",
         [&] {
             std::string assets;
             for (int i = 0; i < 200; ++i)
                 assets += fmt::format(R"("a{}": {{"extends": "data/chain/a{}"}}, )", i, i + 1);
             // Each entry above ends with a comma, so a200 can follow directly. It alone has a
             // type and extends nothing, which makes the chain long but finite.
             Write("data/chain.json", fmt::format(R"({{"assets": {{{}"a200": {{"type": "HealthData"}}}}}})", assets));
         },
         "data/chain.json: a0: extends: more than 64 assets would extend each other: data/chain/a1 > data/chain/a2"},
        {"models each written ten times in the next", [&] { Write("art/models/bomb.json", meshes(8)); },
         "it would make more than 500,000 values: art/models/bomb/m7 > art/models/bomb/m6 > art/models/bomb/m5"},
        {"a model written inside itself",
         [&] {
             // Each level adds only one part, so this is stopped by the limit on depth and not by
             // the number of values.
             Write("art/models/bomb.json",
                   R"({"assets": {"m": {"type": "Mesh", "parts": [{"mesh": {"extends": "art/models/bomb/m"}}]}}})");
         },
         "more than 100 files and assets would be built inside each other: art/models/bomb/m > art/models/bomb/m"},
    };
    for (const auto& [what, write, complaint] : cases) {
        SCOPED_TRACE(what);
        write();
        const auto outcome = Check();
        // Exactly 1, where the other tests accept any status but 0: a process that ran out of
        // stack or memory would fail with a non-zero status too.
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.lines, Contains(HasSubstr(complaint)));
        // Removes what any of the cases may have written, whichever ran, since remove_all does not
        // mind a path that is not there. Files left behind would add their own errors to the next
        // case.
        for (const char* made : {"templates/nest", "templates/chain", "data/chain.json", "art/models/bomb.json"}) {
            fs::remove_all(content.Path() / made);
        }
    }
}

// The other side of the borders tested above: a price of 0 passes where -5 is refused, and 1 hit
// point passes where 0 is refused. All four changes are in place together for a single check.
TEST_F(ContentCheckTest, WhatADesignerMayMeanPasses) {
    Replace("data/units/swordsman.json", R"("amount": 4,)", R"("amount": 0,)");
    Replace("data/buildings/barracks.json", R"("amount": 10)", R"("amount": 0)");
    Replace("data/buildings/barracks.json", R"("unitBuildDelay": 0.2)", R"("unitBuildDelay": 0)");
    Replace("data/buildings/tower.json", R"("startHp": 1600)", R"("startHp": 1)");
    const auto outcome = Check();
    EXPECT_EQ(outcome.status, 0);
    // ElementsAre allows exactly one line, the summary, so a complaint printed beside a count of
    // no errors would fail as well.
    EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(R"("errors":0)")));
}

}  // namespace
}  // namespace app
