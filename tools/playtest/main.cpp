#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/playtest/check.h"

using namespace playtest;

int main(int argc, char** argv) {
    CLI::App commandLine("Plays the real game without a person, and prints one JSON object per line.", "playtest");
    commandLine.require_subcommand(1)->fallthrough();
    app::Options options;
    options.AddTo(commandLine);

    const CLI::App* check = commandLine.add_subcommand("check", "Load and create all the content");

    if (const std::optional<int> status = app::ParseCommandLine(commandLine, argc, argv)) return *status;
    try {
        GameRun run(options);
        if (*check) PrintLine(CheckContent(run));
        return run.Quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return app::EXIT_CANNOT_START;
    }
}
