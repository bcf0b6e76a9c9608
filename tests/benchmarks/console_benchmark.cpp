// What the testers' log console costs with a long log: taking in a few new lines, and changing a filter.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/layer.h"
#include "core/services/tarvexer_checker.h"
#include "devtools/console/log_system.h"
#include "devtools/editor/in_game_editor.h"
#include "devtools/layer.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/system/screen.h"
#include "engine/system/temporary_folder.h"
#include "engine/types/type_registry.h"
#include "engine/ui/input_field.h"

using namespace engine;

namespace {

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The median and the slowest of that many runs.
template <class Work>
std::pair<double, double> Spread(int runs, Work work) {
    // At least one run is needed, since the last element is read. With 50 runs the median is
    // element 25, the upper of the two middle ones; with 9 it is element 4, the exact middle.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(Milliseconds(work));
    std::ranges::sort(times);
    return {times[times.size() / 2], times.back()};
}

}  // namespace

int main() {
    const TemporaryFolder folder;
    Engine engine({.dataDir = folder.Path(),
                   .contentDirs = {Content::DefaultFolder()},
                   .seed = 1,
                   .virtualClock = WallTime(),
                   .logToStandardError = false});
    core::RegisterCoreTypes(engine.Types());
    devtools::RegisterDevtoolsTypes(engine.Types());
    Screen::Resize(540, 960);
    core::TarvexerChecker::SetAnswer(true);
    devtools::InGameEditor::OnGameStartStatic();
    for (int i = 0; i < 4; ++i) engine.RunFrame(1.0 / 60);
    devtools::InGameEditor::Get()->Show();
    const Ref<devtools::LogSystem> console = devtools::LogSystem::GetInstance();
    engine.RunFrame(1.0 / 60);

    constexpr int LINES = 100'000;
    const double captured = Milliseconds([&] {
        for (int i = 0; i < LINES; ++i) {
            const LogLevel level = i % 10 == 0 ? LogLevel::WARNING : i % 25 == 0 ? LogLevel::ERROR : LogLevel::INFO;
            console->HandleLog(
                {level, fmt::format("Harvested wood at tree {} of the meadow, carrying {}", i, i % 7), ""});
        }
        // One drain takes in all the lines, and the time includes formatting them.
        console->Drain();
    });
    // The count is what the console holds after the drain, not the number sent. Doubled braces
    // print as single ones, which makes each report a line of JSON.
    fmt::print("{{\"lines\":{},\"first_drain_ms\":{:.1f}}}\n", console->_logs.size(), captured);

    // These runs add 250 lines in all, so the log stays close to its first length while it is
    // measured.
    const auto drain = Spread(50, [&] {
        for (int i = 0; i < 5; ++i) console->HandleLog({LogLevel::INFO, "a few new lines", ""});
        console->Drain();
    });
    fmt::print("{{\"drain_of_5_lines_ms_median\":{:.3f},\"max\":{:.3f}}}\n", drain.first, drain.second);

    const Ref<InputField> filter = console->templatesRefs.filterText;
    int turn = 0;
    // The text differs from the previous run's each time, so no run sets what is already there.
    // "tree 4" occurs in 11,111 of the harvest lines (4, 40 to 49, 400 to 499 and so on), "meadow"
    // in all of them. The ninth run is odd, so "tree 4" is the text left in the filter for the
    // drains below, whose lines do not contain it.
    const auto text = Spread(9, [&] { filter->SetText(++turn % 2 ? "tree 4" : "meadow"); });
    fmt::print("{{\"text_filter_change_ms_median\":{:.1f},\"max\":{:.1f}}}\n", text.first, text.second);

    const auto drainFiltered = Spread(50, [&] {
        for (int i = 0; i < 5; ++i) console->HandleLog({LogLevel::INFO, "a few new lines of the meadow", ""});
        console->Drain();
    });
    fmt::print("{{\"drain_of_5_lines_while_filtered_ms_median\":{:.3f},\"max\":{:.3f}}}\n", drainFiltered.first,
               drainFiltered.second);

    // Clearing the text first keeps it out of the severity figures.
    filter->SetText("");
    const auto severity = Spread(9, [&] { console->FilterLogType("Log"); });
    fmt::print("{{\"severity_filter_change_ms_median\":{:.1f},\"max\":{:.1f}}}\n", severity.first, severity.second);
    return 0;
}
