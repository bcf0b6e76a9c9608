/*
 * Runs the game from the command line to the exit status. RunGame parses the options, then builds
 * the settings, the engine and the window in that order, calls StartGame, and stays in the
 * engine's loop until it ends. StartGame makes the settings current and registers the types before
 * it runs the start-up hooks, and loads the main scene only after those.
 */
#include "app/launch.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/options.h"
#include "app/start_up.h"
#include "app/types.h"
#include "core/services/tarvexer_checker.h"
#include "engine/net/certificate_file.h"
#include "engine/scene/scene.h"
#include "engine/system/app_info.h"
#include "engine/system/data_folder.h"
#include "engine/system/log.h"
#include "engine/system/settings.h"
#include "engine/system/window.h"

namespace app {

using namespace engine;

namespace {

/// A certificate file that cannot be used would fail every secure request, or hold one up for ever on a FIFO; with
/// only the system's authorities trusted, a host is still verified.
void DropUnusableCaFile(Settings& settings) {
    if (settings.caFile.empty()) return;
    try {
        CheckCertificateFile(settings.caFile);
    } catch (const Error& error) {
        Log::Warning(fmt::format("The caFile {} {}, so it is ignored and only the system's authorities are trusted.",
                                 settings.caFile.string(), error.what()));
        settings.caFile.clear();
    }
}

}  // namespace

void StartGame(Engine& engine, const Settings& settings, Audience audience) {
    // The current settings are a copy, so dropping a bad caFile below leaves the caller's object
    // as it was.
    Settings::Current() = settings;
    DropUnusableCaFile(Settings::Current());
    RegisterAllTypes(engine.Types());
    core::TarvexerChecker::SetAnswer(audience == Audience::TESTERS);
    RunStartUpHooks();
    Scenes::LoadMain("scenes/main");
    RunSceneStartHooks();
}

int RunGame(int argc, const char* const* argv, Audience audience) {
    const std::string program = audience == Audience::TESTERS ? "towerhaul-tester" : "towerhaul";
    CLI::App commandLine("Chop, haul, build, and knock down three rival towers.", program);
    Options options;
    options.AddTo(commandLine);
    // Help, the version and a bad option end here, before a settings file is read or an engine is
    // built.
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        const Settings settings = options.settingsFile.empty() ? Settings() : Settings::Load(options.settingsFile);
        Engine engine(options.ForEngine(&AppInfo::DefaultDataDir));
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Engine::RequestQuit(); });
        // Declared after the engine, so it is destroyed first, on a normal return and on an
        // exception alike.
        const Window window(std::string(AppInfo::ProductName()), options.size);
        StartGame(engine, settings, audience);
        engine.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // What escapes the engine's loop lands here too, not just a failed start; the window and
        // the engine are already destroyed by then.
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_CANNOT_START;
    }
}

}  // namespace app
