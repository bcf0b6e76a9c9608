#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/math/vector.h"

namespace CLI {
class App;
}

namespace app {

/// For a bad option, settings file or content file, or a missing display.
inline constexpr int EXIT_CANNOT_START = 2;

/// The options that every program of the game takes. An empty path was not given.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::filesystem::path contentDir;
    std::optional<glm::ivec2> size;
    std::optional<std::uint64_t> seed;

    /// Declares them, with --version. Parsing then fills this object in.
    void AddTo(CLI::App& commandLine);
    /// The data folder is `dataDir`, which is made if need be, or else `defaultDataDir()`.
    engine::EngineOptions ForEngine(const std::function<std::filesystem::path()>& defaultDataDir) const;
};

/// The status to exit with when the program is not to run: after help or the version, or after one line on a fault.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

}  // namespace app
