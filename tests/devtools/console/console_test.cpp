/*
 * Works the console the way a user does, by tapping buttons and typing into the filter, and reads
 * the result back from the rows on screen. Logged lines first wait in a queue and reach the list
 * when the console drains it, so tests log, call Drain and then compare Shown. Some tests also
 * look into the console's own entries to check indexes, stack traces and highlighting.
 */
#include <thread>

#include "devtools/console/cell_script.h"
#include "devtools/console/log_system.h"
#include "devtools/console/log_template.h"
#include "engine/system/clipboard.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "tests/devtools/devtools_test.h"

namespace devtools {
namespace {

/// The console of the shipped panel, open.
class ConsoleTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        StartTools();
        Tap("SafeArea/OpenButton");
        console = LogSystem::GetInstance();
        // Has to come before ClearLogs, which leaves queued lines alone; they would otherwise turn
        // up in the middle of a test.
        Drain();
        console->ClearLogs();  // what the panel itself logged on its way up
    }

    /// Lets the console take in what was logged.
    void Drain() { Advance(1.1); }

    /// The texts of the rows that the list shows, top first.
    std::vector<std::string> Shown() const {
        std::vector<std::pair<float, std::string>> rows;
        for (const Ref<CellScript>& row : Named("Logs/List/Viewport/Rows")->GetComponentsInChildren<CellScript>()) {
            // The height is negated so that sorting puts the topmost row first. The order of the
            // children is no guide, because the list reuses its rows.
            rows.emplace_back(-row->GetTransform().Position().y, row->descriptionLabel->GetText());
        }
        std::ranges::sort(rows);
        std::vector<std::string> texts;
        // Drops the prefix up to the first "] ", which a label must therefore contain.
        for (const auto& [y, text] : rows) texts.push_back(text.substr(text.find("] ") + 2));
        return texts;
    }
    static std::string Count(std::string_view button) {
        return Named("ConsoleBar/" + std::string(button) + "/Count")->GetComponent<Text>()->GetText();
    }

    Ref<LogSystem> console;
};

TEST_F(ConsoleTest, CapturedLinesAreListedWithTheirCounts) {
    Log::Info("the barracks is up");
    Log::Warning("the market has no buyer");
    Log::Error("the tower fell");
    EXPECT_THAT(Shown(), IsEmpty()) << "lines arrive with the next drain";
    Drain();
    EXPECT_THAT(Shown(), ElementsAre("the barracks is up", "the market has no buyer", "the tower fell"));
    EXPECT_EQ(Count("Info"), "1");
    EXPECT_EQ(Count("Warnings"), "1");
    EXPECT_EQ(Count("Errors"), "1");
    // The text before the first " - " is cut away and left unchecked.
    EXPECT_EQ(console->logsList.ToStringOneLog(0).substr(console->logsList.ToStringOneLog(0).find(" - ")),
              " - [0] - Type: Info\nthe barracks is up");

    for (int i = 0; i < 1000; ++i) Log::Warning("again");
    Drain();
    // The real count is 1 + 1000 = 1001, and the button shows no number above 999.
    EXPECT_EQ(Count("Warnings"), "999+");
    const int rows = Named("Logs/List")->GetComponent<RecyclingList>()->RowCount();
    EXPECT_LT(rows, 30) << "the list keeps only the rows it shows";
    TakeProblems();
}

TEST_F(ConsoleTest, AStackTraceIsKeptWithTheMessage) {
    console->HandleLog({LogLevel::ERROR, "boom", "at A\n"});
    console->HandleLog({LogLevel::ERROR, "long", "at " + std::string(80, 'x') + "\n"});
    console->HandleLog({LogLevel::INFO, "plain", ""});
    Drain();
    ASSERT_EQ(console->_logs.size(), 3u);
    EXPECT_EQ(console->_logs[0]->GetLogDescription(), "boom\nat A");
    EXPECT_EQ(console->_logs[0]->GetLogShortDescription(), "boom\nat A\n");
    // The short form includes a short trace, as for "boom", but leaves out one of 84 characters
    // and keeps the message alone. The full description has the trace with its last line break
    // removed.
    EXPECT_EQ(console->_logs[1]->GetLogShortDescription(), "long");
    EXPECT_EQ(console->_logs[2]->GetLogDescription(), "plain");
}

TEST_F(ConsoleTest, FiltersByTextAndSeverityAlsoForLinesThatArriveLater) {
    Log::Info("net: connected");
    Log::Warning("NET is slow");
    Log::Error("no network at all");
    Log::Error("the tower fell");
    Drain();
    // Matches regardless of case and inside words, so "NET" and "network" pass too.
    Type(Named("ConsoleBar/Filter/Input"), "net");
    EXPECT_THAT(Shown(), ElementsAre("net: connected", "NET is slow", "no network at all"));
    Tap("ConsoleBar/Info");
    EXPECT_THAT(Shown(), ElementsAre("NET is slow", "no network at all"));

    Log::Warning("the net is back");
    Log::Warning("all is well");
    Drain();
    EXPECT_THAT(Shown(), ElementsAre("NET is slow", "no network at all", "the net is back"));
    // Highlighting goes by place among the shown rows, not by log index. Entry 0 is hidden, so
    // entry 1 takes the first place and entry 2 the second.
    EXPECT_EQ(console->_logContainerList[1]->isBackgroundActive, true) << "the first shown row is highlighted";
    EXPECT_EQ(console->_logContainerList[2]->isBackgroundActive, false);

    Tap("ConsoleBar/Filter/Clear");
    Tap("ConsoleBar/Info");
    EXPECT_EQ(Shown().size(), 6u);
    TakeProblems();
}

TEST_F(ConsoleTest, ALineOpensCopiesAndGoesBack) {
    console->HandleLog({LogLevel::WARNING, "three lines", "first\nsecond\n"});
    Drain();
    Tap(Named("Logs/List/Viewport/Rows")->GetComponentInChildren<CellScript>()->GetSceneObject());
    EXPECT_TRUE(Named("Logs/Detail")->IsActiveInHierarchy());
    // The message and the two lines of its trace make three rows; the line break at the end adds
    // none.
    EXPECT_EQ(console->logDetailList.size(), 3u);

    Tap("Logs/Detail/Toolbar/Copy");
    EXPECT_THAT(Clipboard::Text(), testing::EndsWith("] three lines\nfirst\nsecond"));
    EXPECT_TRUE(Named("MainView/CopyNotice")->IsActiveSelf());
    Advance(2.5);
    EXPECT_FALSE(Named("MainView/CopyNotice")->IsActiveSelf());

    Tap("Logs/Detail/Toolbar/Back");
    EXPECT_FALSE(Named("Logs/Detail")->IsActiveInHierarchy());
    EXPECT_TRUE(console->logDetailList.empty());
    TakeProblems();
}

TEST_F(ConsoleTest, ClearingAsksFirstAndKeepsWhatIsStillQueued) {
    Tap("ConsoleFooter/Clear");
    EXPECT_FALSE(Named("MainView/ClearPopup")->IsActiveSelf()) << "nothing to clear";
    Log::Info("one");
    Drain();
    Tap("ConsoleFooter/Clear");
    Tap("ClearPopup/Box/No");
    EXPECT_EQ(Shown().size(), 1u);
    Tap("ConsoleFooter/Clear");
    // Logged while the popup is open and not drained yet, so Yes clears "one" only. The next drain
    // brings "two" in, and numbering starts again at 0.
    Log::Info("two");
    Tap("ClearPopup/Box/Yes");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(Count("Info"), "0");
    Drain();
    EXPECT_THAT(Shown(), ElementsAre("two"));
    EXPECT_EQ(console->_logs[0]->GetIndex(), 0);
}

TEST_F(ConsoleTest, TheTextFilterStaysInForceUntilItsTextIsCleared) {
    Log::Info("net one");
    Drain();
    Type(Named("ConsoleBar/Filter/Input"), "net");
    Tap("ConsoleFooter/Clear");
    Tap("ClearPopup/Box/Yes");
    Log::Info("net two");
    Log::Info("other two");
    Drain();
    EXPECT_THAT(Shown(), ElementsAre("net two")) << "the box still reads net";

    // Closing and opening the panel drops the rows, not the filter.
    Tap("Header/Close");
    // The rows have to be filled anew here, which shows that the filter is applied again and not
    // just left over in old rows.
    Tap("SafeArea/OpenButton");
    EXPECT_THAT(Shown(), ElementsAre("net two"));

    Tap("ConsoleBar/Filter/Clear");
    EXPECT_THAT(Shown(), ElementsAre("net two", "other two"));
}

TEST_F(ConsoleTest, EveryRowShowsTheShownEntryOfItsPlaceWhileScrolled) {
    for (int i = 0; i < 5000; ++i) Log::Info((i % 2 ? "odd " : "even ") + std::to_string(i));
    Drain();
    // Line i has index i, so the filter leaves 1, 3, 5 and so on: the entry at shown place 10 has
    // index 21. Place and index differ, which exposes a row filled by the wrong one.
    Type(Named("ConsoleBar/Filter/Input"), "odd");
    const Ref<RecyclingList> list = Named("Logs/List")->GetComponent<RecyclingList>();
    const int rows = list->RowCount();
    // Closed, the console goes on taking lines in; the list is told once the panel opens.
    Tap("Header/Close");
    Log::Info("odd at the end");
    Drain();
    Tap("SafeArea/OpenButton");
    // Goes to the far end, where rows made for the top must be refilled with the last entries.
    list->SetOffset(list->MaxOffset());
    Step();
    EXPECT_EQ(list->RowCount(), rows) << "scrolling makes no new rows";
    const std::vector<std::string> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "odd at the end");
    for (const Ref<CellScript>& row : Named("Logs/List/Viewport/Rows")->GetComponentsInChildren<CellScript>()) {
        // The number and the text are separate labels. Comparing them catches a reused row that
        // kept one of them from its former entry. Index 5000 is the line logged while the panel
        // was closed.
        const int id = std::stoi(row->idLabel->GetText());
        const std::string text = row->descriptionLabel->GetText();
        EXPECT_EQ(text.substr(text.find("] ") + 2), id == 5000 ? "odd at the end" : "odd " + std::to_string(id));
    }
}

TEST_F(ConsoleTest, LinesFromEveryThreadArriveWhileTheConsoleDrains) {
    std::vector<std::thread> loggers;
    for (int thread = 0; thread < 4; ++thread) {
        loggers.emplace_back([thread] {
            for (int i = 0; i < 500; ++i) Log::Info("thread " + std::to_string(thread) + " line " + std::to_string(i));
        });
    }
    for (int frame = 0; frame < 30; ++frame) {
        // Calls the console directly instead of waiting for its own turn, so that draining
        // overlaps with the threads still logging.
        console->Drain();
        Step();
    }
    // Joining first means that no line can follow the last drain, so the count must be exact: 4 *
    // 500 = 2000.
    for (std::thread& logger : loggers) logger.join();
    Drain();
    int fromThreads = 0;
    // Counts by prefix, so that a line logged by anything else does not disturb the total.
    for (const auto& entry : console->_logs) fromThreads += entry->GetLogDescription().starts_with("thread ");
    EXPECT_EQ(fromThreads, 2000);
}

TEST_F(ConsoleTest, ThePauseButtonHoldsLinesBack) {
    Tap("ConsoleBar/Pause");
    EXPECT_TRUE(console->IsPaused());
    Log::Info("held");
    Drain();
    EXPECT_THAT(Shown(), IsEmpty());
    // Releases the lines that piled up: pausing delays them but must not lose them.
    Tap("ConsoleBar/Pause");
    Drain();
    EXPECT_THAT(Shown(), ElementsAre("held"));
}

}  // namespace
}  // namespace devtools
