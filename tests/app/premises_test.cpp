/*
 * Runs the playtest program on copies of the shipped content with a few numbers changed, and
 * checks that it fails when its run proves nothing. CopyContentWith prepares the content folder,
 * then Playtest starts the child process on an empty data folder and returns its outcome with the
 * parsed report. The tests compare exit status, report and printed complaint.
 */
#include <fstream>
#include <regex>

#include "engine/content/content.h"
#include "engine/system/temporary_folder.h"
#include "engine/types/json_value.h"
#include "tests/support/virtual_display.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One edit to a content file: every whole number that follows the quoted field name is replaced.
// The value is spliced in as text, so it must already be valid JSON.
struct Change {
    const char* file;
    std::string field;
    std::string value;
};

/// The shipped content, with those numbers changed.
void CopyContentWith(const fs::path& folder, const std::vector<Change>& changes) {
    fs::copy(fs::canonical(Content::DefaultFolder()), folder, fs::copy_options::recursive);
    for (const auto& [file, field, value] : changes) {
        std::ifstream in(folder / file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string changed =
            std::regex_replace(text, std::regex('"' + field + R"(": \d+)"), '"' + field + "\": " + value);
        // A misspelt field, or a value the file already has, leaves the text as it was and would
        // make the test run on unchanged content.
        ASSERT_NE(changed, text) << file << " " << field;
        // The temporary stream closes at the end of this statement, so a later change to the same
        // file reads the complete new text.
        std::ofstream(folder / file, std::ios::trunc) << changed;
    }
}

/// Runs playtest with those arguments, and gives how it ended and its one report line.
std::pair<ChildProcess::Outcome, JsonValue> Playtest(const std::vector<std::string>& arguments) {
    // Lives until the function returns, and Wait has seen the child end by then.
    const TemporaryFolder data;
    std::vector<std::string> all{"--data-dir", data.Path()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    ChildProcess::Outcome outcome = ChildProcess(ProgramCommand("playtest", all)).Wait();
    const auto report = std::ranges::find_if(outcome.lines, [](const auto& line) { return line.starts_with("{"); });
    // With no report line there is nothing to dereference, so a default JsonValue takes its place.
    JsonValue parsed = report == outcome.lines.end() ? JsonValue() : JsonValue::Parse(*report);
    return {std::move(outcome), std::move(parsed)};
}

// The benchmark once timed a world that stood still, and called it a fight.
TEST(Crowd, FightsOnAFreshProfileAndFailsWhenNobodyFalls) {
    const TemporaryFolder harmless;
    CopyContentWith(harmless.Path(), {{"data/hero/tuning.json", "hpDamage", "0"},
                                      {"data/units/swordsman.json", "damage", "0"},
                                      {"data/units/archer.json", "damage", "0"},
                                      {"data/units/brute.json", "damage", "0"}});
    const struct {
        std::vector<std::string> content;
        int status;
        const char* complaint;
    } cases[] = {
        {{}, 0, nullptr},
        {{"--content", harmless.Path()}, 1, "Nobody fell in 900 frames"},
    };
    for (const auto& [content, status, complaint] : cases) {
        // The content options must come before the crowd command and its own options.
        std::vector<std::string> arguments = content;
        arguments.insert(arguments.end(), {"crowd", "--units", "40"});
        const auto [outcome, report] = Playtest(arguments);
        EXPECT_EQ(outcome.status, status);
        EXPECT_EQ(report["deaths"].AsInteger() > 0, status == 0) << report.Dump();
        if (complaint) {
            EXPECT_THAT(outcome.lines, testing::Contains(testing::HasSubstr(complaint)));
        } else {
            EXPECT_THAT(outcome.lines, testing::SizeIs(1));
        }
    }
}

// A run of many matches that stopped at the first undecided one used to pass for the whole run.
TEST(Matches, AnUndecidedOneEndsTheRunAsAFailure) {
    const TemporaryFolder endless;
    // A very long clock and a tower with ten million health keep the match from being decided
    // within the 600 s that the complaint names.
    CopyContentWith(endless.Path(), {{"data/match/game.json", "gameDuration", "10000"},
                                     {"data/buildings/tower.json", "startHp", "10000000"}});
    // Three matches are asked for, yet the complaint must name match 1: the run may not count as a
    // success because a match was cut short.
    const auto [outcome, report] = Playtest({"--content", endless.Path(), "match", "--matches", "3"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(report["result"].AsText(), "UNDECIDED");
    EXPECT_THAT(outcome.lines, testing::Contains(testing::HasSubstr("Match 1 was still undecided after 600 s")));
}

}  // namespace
}  // namespace engine
