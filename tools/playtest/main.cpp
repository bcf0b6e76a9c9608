/*
 * Parses the command line, starts one game run and hands it to the job that the chosen subcommand
 * stands for: checking content, playing matches or timing a crowd. Results go to standard output
 * as JSON lines, and the text of an exception goes to standard error. The exit status comes from
 * the parser, from the run's `Quit` or, after an exception, from `EXIT_CANNOT_START`.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/playtest/check.h"
#include "tools/playtest/crowd.h"
#include "tools/playtest/match.h"

using namespace playtest;

int main(int argc, char** argv) {
    CLI::App commandLine("Plays the real game without a person, and prints one JSON object per line.", "playtest");
    // Exactly one subcommand must be given. Subcommands inherit `fallthrough` when they are added,
    // so it is set first; it lets the general options stand after the subcommand's name too.
    commandLine.require_subcommand(1)->fallthrough();
    app::Options options;
    options.AddTo(commandLine);

    const CLI::App* check = commandLine.add_subcommand("check", "Load and create all the content");

    CLI::App* match = commandLine.add_subcommand("match", "Play matches from the home screen on");
    int matches = 1;
    std::string player = "active";
    std::filesystem::path shotsDir;
    match->add_option("--matches", matches, "How many")->check(CLI::Range(1, 1'000'000).description(""));
    match->add_option("--player", player, "How the player behaves")
        ->check(CLI::IsMember({"active", "novice", "idle", "turtle"}));
    match->add_option("--shots", shotsDir, "A folder for screenshots")->type_name("DIR");
    bool draw = false;
    match->add_flag("--draw", draw, "Also draw each frame of play off screen, and report its time");

    CLI::App* crowd = commandLine.add_subcommand("crowd", "Time a battle of many soldiers");
    int units = 0;
    bool render = false;
    crowd->add_option("--units", units, "How many, in all four armies")->required()->check(CLI::Range(1, 10'000));
    crowd->add_flag("--render", render, "Also draw each frame, off screen");

    if (const std::optional<int> status = app::ParseCommandLine(commandLine, argc, argv)) return *status;
    try {
        GameRun run(options);
        if (*check) PrintLine(CheckContent(run));
        const std::map<std::string, PlayerKind> kinds{{"idle", PlayerKind::IDLE},
                                                      {"active", PlayerKind::ACTIVE},
                                                      {"novice", PlayerKind::NOVICE},
                                                      {"turtle", PlayerKind::TURTLE}};
        // `at` finds every name that gets this far, since `IsMember` above admits only these four
        // keys.
        if (*match) PlayMatches(run, matches, {.player = kinds.at(player), .shotsDir = shotsDir, .draw = draw});
        if (*crowd) PrintLine(MeasureCrowd(run, units, render));
        return run.Quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return app::EXIT_CANNOT_START;
    }
}
