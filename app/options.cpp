/*
 * Turns command-line text into the engine's options. AddTo ties each option to a member of
 * Options, ParseCommandLine fills them in or gives an exit status, and ForEngine then puts
 * defaults in place of the folders left empty. The ties point into the Options object, so it must
 * stay alive and in place until parsing is done.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/content/content.h"
#include "engine/system/app_info.h"

namespace app {
namespace {

constexpr int LARGEST_SIDE = 8192;

// The whole text must be the number: "12px" stops at the p and gives nothing, as do an empty text,
// a leading space or plus sign, and a value too large for the type.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

/// "540x960". Nothing for any other form, or for a side below 1 or above `LARGEST_SIDE`.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    // A side that cannot be parsed becomes 0, which the range check below refuses: "540x" gives
    // (540, 0), which clamps to (540, 1) and so differs.
    const glm::ivec2 size(ParseWhole<int>(text.substr(0, cross)).value_or(0),
                          ParseWhole<int>(text.substr(cross + 1)).value_or(0));
    if (size != glm::clamp(size, 1, LARGEST_SIDE)) return {};
    return size;
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
    commandLine.set_version_flag("--version",
                                 fmt::format("{} {}", engine::AppInfo::ProductName(), engine::AppInfo::Version()));
    commandLine.add_option("--data-dir", dataDir, "The folder for the preferences and the log")->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "A JSON file with the addresses of the online services")
        ->type_name("FILE");
    commandLine.add_option("--content", contentDir, "The content folder, in place of the one beside the program")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);

    const auto takeSize = [this](const std::string& text) {
        size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", fmt::format("expected WxH, each from 1 to {}", LARGEST_SIDE));
    };
    commandLine.add_option_function<std::string>("--size", takeSize, "The size of the picture (540x960)")
        ->type_name("WxH");

    const auto takeSeed = [this](const std::string& text) {
        seed = ParseWhole<std::uint64_t>(text);
        // Tests whether there is a value, not the value itself: a seed of 0 passes.
        if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0");
    };
    commandLine.add_option_function<std::string>("--seed", takeSeed, "The seed of everything random")->type_name("N");
}

engine::EngineOptions Options::ForEngine(const std::function<std::filesystem::path()>& defaultDataDir) const {
    // True only when a folder was made, so one that was already there keeps its permissions and a
    // new one is open to its owner alone.
    if (!dataDir.empty() && std::filesystem::create_directories(dataDir)) {
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
    }
    return {.dataDir = dataDir.empty() ? defaultDataDir() : dataDir,
            .contentDirs = {contentDir.empty() ? engine::Content::DefaultFolder() : contentDir},
            .seed = seed};
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return {};
    } catch (const CLI::Success& request) {
        // Help and the version arrive as exceptions too. Success derives from ParseError, so it
        // has to be caught first; exit prints the text asked for and gives 0.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return EXIT_CANNOT_START;
    }
}

}  // namespace app
