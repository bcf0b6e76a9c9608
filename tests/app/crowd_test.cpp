/*
 * Runs the playtest program's crowd command as a child process, once on the shipped content and
 * once on a copy whose blows do no damage. The exit status and the deaths in the JSON report must
 * agree both times. This shows that the run succeeds only when somebody falls.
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

/// The shipped content, but no blow of a hero or a soldier takes any health.
void CopyContentWithHarmlessBlows(const fs::path& folder) {
    fs::copy(fs::canonical(Content::DefaultFolder()), folder, fs::copy_options::recursive);
    // Each file holds its number under its own field name, so the pair drives both the pattern and
    // the replacement: "damage": 12 becomes "damage": 0.
    const std::pair<const char*, std::string> blows[] = {
        {"data/hero/tuning.json", "hpDamage"},
        {"data/units/swordsman.json", "damage"},
        {"data/units/archer.json", "damage"},
        {"data/units/brute.json", "damage"},
    };
    for (const auto& [file, field] : blows) {
        std::ifstream in(folder / file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string harmless =
            std::regex_replace(text, std::regex('"' + field + R"(": \d+)"), '"' + field + "\": 0");
        ASSERT_NE(harmless, text) << file;
        std::ofstream(folder / file, std::ios::trunc) << harmless;
    }
}

// The benchmark once timed a world that stood still, and called it a fight.
TEST(Crowd, FightsOnAFreshProfileAndFailsWhenNobodyFalls) {
    const TemporaryFolder harmless;
    CopyContentWithHarmlessBlows(harmless.Path());
    const struct {
        std::vector<std::string> content;
        int status;
        const char* complaint;
    } cases[] = {
        {{}, 0, nullptr},
        {{"--content", harmless.Path()}, 1, "Nobody fell in 900 frames"},
    };
    for (const auto& [content, status, complaint] : cases) {
        // A new data folder for each case, so no profile carries over from the one before.
        const TemporaryFolder data;
        std::vector<std::string> options{"--data-dir", data.Path()};
        options.insert(options.end(), content.begin(), content.end());
        options.insert(options.end(), {"crowd", "--units", "40"});
        const ChildProcess::Outcome outcome = ChildProcess(ProgramCommand("playtest", options)).Wait();
        EXPECT_EQ(outcome.status, status);
        const auto report = std::ranges::find_if(outcome.lines, [](const auto& line) { return line.starts_with("{"); });
        ASSERT_NE(report, outcome.lines.end());
        // Checked in both directions: a failed run must still print its report, and that report
        // must show no deaths.
        EXPECT_EQ(JsonValue::Parse(*report)["deaths"].AsInteger() > 0, status == 0) << *report;
        if (complaint) {
            EXPECT_THAT(outcome.lines, testing::Contains(testing::HasSubstr(complaint)));
        } else {
            // The report was found above, so this one line is the report and nothing else was
            // printed.
            EXPECT_THAT(outcome.lines, testing::SizeIs(1));
        }
    }
}

}  // namespace
}  // namespace engine
