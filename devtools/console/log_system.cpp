/*
 * Captures the engine's log lines and shows them in a console with filters, a detail view, copying
 * and sharing. A listener turns each line into an entry and queues it under a lock; FillRoutine
 * drains the queue at intervals, MoveAll files the entries and UpdateViewport refreshes rows and
 * counters. An entry's index is its position in _logs, and the lower-case texts, filter results,
 * shown flags and display records are read by that same index, so they must stay in step. After a
 * filter changes, ShownChanged must come before UpdateViewport, or rows already judged are not
 * judged again.
 */
#include "devtools/console/log_system.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>

#include "core/services/application_controller.h"
#include "core/services/tarvexer_checker.h"
#include "core/toolkit/object_extensions.h"
#include "core/toolkit/text.h"
#include "devtools/console/log_template.h"
#include "devtools/console/recyclable_scroller.h"
#include "devtools/editor/in_game_editor.h"
#include "devtools/sharing/log_sharing.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/system/clipboard.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace devtools {
namespace {

/// Leaves an unset object alone.
constexpr auto SetActive = core::SceneObjectExtensions::SetActiveIfNeeded;

// Set when a console is created and emptied when that same console is destroyed, so GetInstance
// can return null.
struct Console {
    Ref<LogSystem> instance;
};

constexpr Color SELECTED_BACKGROUND = Color::FromBytes(33, 34, 37);
constexpr Color UNSELECTED_BACKGROUND = Color::FromBytes(45, 46, 50);
constexpr Color UNSELECTED_ICON = Color::FromBytes(102, 102, 102);
// Detail rows count from one here: the first row, k = 0, takes the odd colour.
constexpr Color ODD_DETAIL_ROW = Color::FromBytes(33, 34, 37);
constexpr Color EVEN_DETAIL_ROW = Color::FromBytes(20, 21, 23);

LogType TypeOfLine(LogLevel level) {
    switch (level) {
        case LogLevel::INFO: return LogType::Log;
        case LogLevel::WARNING: return LogType::Warning;
        case LogLevel::ERROR: return LogType::Error;
        case LogLevel::EXCEPTION: return LogType::Exception;
    }
    // Reached only by a level outside the four, which then counts as an ordinary line.
    return LogType::Log;
}

/// "[12/29/2026 6:05:09 AM]", in UTC.
std::string CaptureTime() {
    // Rounding down to whole seconds keeps fractions out of the printed time. The day is split off
    // so that the rest is the time since midnight.
    const auto now = std::chrono::floor<std::chrono::seconds>(Time::Wall());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(now - day);
    const int hour = static_cast<int>(clock.hours().count());
    // The hour runs from 12 to 11 in each half of the day: 0 gives 12 AM, 12 gives 12 PM and 13
    // gives 1 PM.
    return fmt::format("[{}/{}/{} {}:{:02}:{:02} {}]", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       hour % 12 == 0 ? 12 : hour % 12, clock.minutes().count(), clock.seconds().count(),
                       hour < 12 ? "AM" : "PM");
}

// Runs on the thread that logged, so it touches nothing of the console. The index stays 0 until
// MoveAll gives the entry its position.
LogEntry MakeEntry(const LogLine& line) {
    const std::string& message = line.message;
    const std::string& trace = line.trace;
    std::string shortText = message;
    std::string description = message;
    // A trace without a line break is left out. With message "Boom" and trace "A()\nB()\n" the
    // whole is 13 characters: below 60, so it also serves as the short text, and the description
    // keeps 12, without the final break that would give the detail view an empty last row.
    if (trace.find('\n') != std::string::npos) {
        const std::string whole = message + "\n" + trace;
        if (whole.size() < 60) shortText = whole;
        description = whole.substr(0, whole.size() - 1);
    }
    return {TypeOfLine(line.level), std::move(description), std::move(shortText), 0, CaptureTime()};
}

// 999 is still written out; 1000 becomes "999+".
std::string CounterText(std::size_t count) { return count > 999 ? "999+" : std::to_string(count); }

}  // namespace

void LogSystem::TemplatesRefs::Describe(Type<TemplatesRefs>& type) {
    type.Name("Tarvex.InGame.Editor.LogSystem+TemplatesRefs")
        .Field("filterText", &TemplatesRefs::filterText)
        .Field("resetFilterText", &TemplatesRefs::resetFilterText)
        .Field("playSprite", &TemplatesRefs::playSprite)
        .Field("pauseSprite", &TemplatesRefs::pauseSprite)
        .Field("playPauseImage", &TemplatesRefs::playPauseImage)
        .Field("infoLogsAsset", &TemplatesRefs::infoLogsAsset)
        .Field("warningLogsAsset", &TemplatesRefs::warningLogsAsset)
        .Field("errorLogsAsset", &TemplatesRefs::errorLogsAsset)
        .Field("infoLogs", &TemplatesRefs::infoLogs)
        .Field("warningLogs", &TemplatesRefs::warningLogs)
        .Field("errorLogs", &TemplatesRefs::errorLogs)
        .Field("infoLogsSprite", &TemplatesRefs::infoLogsSprite)
        .Field("warningLogsSprite", &TemplatesRefs::warningLogsSprite)
        .Field("errorLogsSprite", &TemplatesRefs::errorLogsSprite)
        .Field("infoLogsCount", &TemplatesRefs::infoLogsCount)
        .Field("warningLogsCount", &TemplatesRefs::warningLogsCount)
        .Field("errorLogsCount", &TemplatesRefs::errorLogsCount)
        .Field("validationPopupRequest", &TemplatesRefs::validationPopupRequest)
        .Field("validationPopup", &TemplatesRefs::validationPopup)
        .Field("customShare", &TemplatesRefs::customShare)
        .Field("textPopupStatus", &TemplatesRefs::textPopupStatus)
        .Field("textPopup", &TemplatesRefs::textPopup)
        .Field("statusImage", &TemplatesRefs::statusImage)
        .Field("successImage", &TemplatesRefs::successImage)
        .Field("failureImage", &TemplatesRefs::failureImage)
        .Field("clearLogsRequest", &TemplatesRefs::clearLogsRequest)
        .Field("shareButton", &TemplatesRefs::shareButton)
        .Field("yesButton", &TemplatesRefs::yesButton)
        .Field("noButton", &TemplatesRefs::noButton)
        .Field("copyTextPopup", &TemplatesRefs::copyTextPopup)
        .Field("detailedLogType", &TemplatesRefs::detailedLogType)
        .Field("versionBuildInfo", &TemplatesRefs::versionBuildInfo);
}

void LogSystem::ConsoleRefs::Describe(Type<ConsoleRefs>& type) {
    type.Name("Tarvex.InGame.Editor.LogSystem+ConsoleRefs")
        .Field("logDetail", &ConsoleRefs::logDetail)
        .Field("logDetailContent", &ConsoleRefs::logDetailContent)
        .Field("scrollbar", &ConsoleRefs::scrollbar)
        .Field("recyclableScroller", &ConsoleRefs::recyclableScroller)
        .Field("detailView", &ConsoleRefs::detailView)
        .Field("listView", &ConsoleRefs::listView);
}

void LogSystem::Describe(Type<LogSystem>& type) {
    type.Name("Tarvex.InGame.Editor.LogSystem")
        .ExecutionOrder(-800)
        .Field("templatesRefs", &LogSystem::templatesRefs)
        .Field("consoleRefs", &LogSystem::consoleRefs)
        .Field("showTime", &LogSystem::showTime)
        .Field("_routineDelay", &LogSystem::_routineDelay, AtLeast{0, "a time cannot be negative"})
        .Field("onActivateConsoleEvent", &LogSystem::onActivateConsoleEvent)
        .Method("StopRestartRoutine", &LogSystem::StopRestartRoutine)
        .Method("FilterText", &LogSystem::FilterText)
        .Method("ResetFilterText", &LogSystem::ResetFilterText)
        .Method("FilterLogType", &LogSystem::FilterLogType)
        .Method("CopyToClipboard", &LogSystem::CopyToClipboard)
        .Method("BackToConsole", &LogSystem::BackToConsole)
        .Method("ClearLogsPopupRequest", &LogSystem::ClearLogsPopupRequest)
        .Method("CancelClearLogs", &LogSystem::CancelClearLogs)
        .Method("ClearLogs", &LogSystem::ClearLogs)
        .Method("Show", &LogSystem::Show)
        .Method("Hide", &LogSystem::Hide)
        .Method("Switch", &LogSystem::Switch)
        .Method("ShareLogsPopupRequest", &LogSystem::ShareLogsPopupRequest)
        .Method("CancelShareLogs", &LogSystem::CancelShareLogs)
        .Method("ShareLogsWithFile", &LogSystem::ShareLogsWithFile)
        .Method("ShareLogsWithText", &LogSystem::ShareLogsWithText);
}

LogSystem::~LogSystem() { Unsubscribe(); }

Ref<LogSystem> LogSystem::GetInstance() { return Engine::Slot<Console>().instance; }

bool LogSystem::IsUserAllowed(const std::string& userId) const { return core::TarvexerChecker::IsTarvexer(userId); }

void LogSystem::Enable(bool enabled) { onActivateConsoleEvent.Invoke(enabled); }

// Capturing starts here, before OnStarted, so that early lines are queued too. The permission is
// checked again on activation and on start, where a console that is not allowed removes its
// object.
void LogSystem::OnCreated() {
    Enable(IsUserAllowed({}));
    Engine::Slot<Console>().instance = this;
    runningRoutine = StartRoutine(FillRoutine());
    Subscribe();
}

void LogSystem::OnActivated() {
    if (!IsUserAllowed({})) {
        Destroy(&GetSceneObject());
        // A console about to go must not subscribe again; OnDestroyed removes the listener that
        // OnCreated added.
        return;
    }
    Subscribe();
}

void LogSystem::OnDeactivated() { Unsubscribe(); }

void LogSystem::OnDestroyed() {
    Unsubscribe();
    // A newer console may have taken the slot, and must keep it when the older one goes.
    if (GetInstance() == this) Engine::Slot<Console>().instance = nullptr;
}

void LogSystem::OnStarted() {
    if (!IsUserAllowed({})) {
        Destroy(&GetSceneObject());
        return;
    }
    _defaultHeight = 0;
    _isFilterTextOn = false;
    // All severities start out shown, so the first press of a filter button hides its kind.
    _isSelectedInfo = _isSelectedWarning = _isSelectedError = true;
    for (const Ref<Text>& counter :
         {templatesRefs.infoLogsCount, templatesRefs.warningLogsCount, templatesRefs.errorLogsCount}) {
        if (counter) counter->SetText("0");
    }
    _closed = true;
    UpdateInfos();
}

void LogSystem::Subscribe() {
    // Creation and activation both come here; without this test each line would be queued twice.
    if (_listener) return;
    // The listener holds the queue, not the console, so that it never reaches a console that is gone.
    _listener = Log::AddAnyThreadListener([capture = _capture](const LogLine& line) {
        // Built before the lock is taken, so that copying and formatting do not hold up other
        // threads that log.
        LogEntry entry = MakeEntry(line);
        const std::lock_guard guard(capture->lock);
        capture->queue.push_back(std::move(entry));
    });
}

void LogSystem::Unsubscribe() {
    // Deactivation, destruction and the destructor may all come here in turn; the reset below
    // makes the later calls do nothing.
    if (!_listener) return;
    Log::RemoveAnyThreadListener(*_listener);
    _listener.reset();
}

// Queues a line handed in directly, just as the listener does; it shows at the next drain.
void LogSystem::HandleLog(const LogLine& line) const {
    LogEntry entry = MakeEntry(line);
    const std::lock_guard guard(_capture->lock);
    _capture->queue.push_back(std::move(entry));
}

Routine LogSystem::FillRoutine() {
    co_await NextFrame();
    // Each round waits before it drains, so a line appears up to _routineDelay seconds after it
    // was logged, plus the frame that the wait ends on. Disabling the console ends the loop.
    while (IsEnabled()) {
        co_await WaitForSeconds(_routineDelay);
        Drain();
    }
}

void LogSystem::Drain() {
    // The queue is taken whole and the lock let go at once: a line that showing these logs itself logs waits for
    // the next drain, instead of being cleared with the rest.
    std::vector<LogEntry> queued;
    {
        const std::lock_guard guard(_capture->lock);
        queued.swap(_capture->queue);
    }
    // Nothing new means no work on the rows, the counters or the scroller.
    if (queued.empty()) return;
    MoveAll(queued);
    UpdateViewport();
}

void LogSystem::StopRestartRoutine() {
    // Pausing stops only the draining. The listener goes on queueing, so everything logged
    // meanwhile appears together after the restart.
    if (runningRoutine.IsRunning()) {
        runningRoutine.Stop();
        runningRoutine = {};
        if (templatesRefs.playPauseImage) templatesRefs.playPauseImage->SetSprite(templatesRefs.playSprite);
    } else {
        runningRoutine = StartRoutine(FillRoutine());
        if (templatesRefs.playPauseImage) templatesRefs.playPauseImage->SetSprite(templatesRefs.pauseSprite);
    }
}

void LogSystem::MoveAll(std::vector<LogEntry>& queued) {
    for (LogEntry& moved : queued) {
        // Set before the entry is filed, while _logs.size() is still its future position.
        // MatchesFilter and the detail view find their data by this index.
        moved.SetIndex(static_cast<int>(_logs.size()));
        auto entry = std::make_shared<LogEntry>(std::move(moved));
        // Kept so that a filter need not convert every long text again at each change. It is
        // stored before MatchesFilter runs, which then finds it instead of converting the text a
        // second time.
        _lowerDescriptions.push_back(core::ToLower(entry->GetLogDescription()));
        // An active text filter takes in the lines that arrive after it was set.
        _filterTextLogs.push_back(_isFilterTextOn && MatchesFilter(*entry));
        // The lists by severity share the entry with _logs and serve the counters.
        switch (entry->GetLogType()) {
            case LogType::Warning: _logsWarning.push_back(entry); break;
            case LogType::Log: _logsInfo.push_back(entry); break;
            case LogType::Error:
            case LogType::Assert:
            case LogType::Exception: _logsError.push_back(entry); break;
            // A severity outside the five is counted as an error too, which agrees with Wanted,
            // where everything but warnings and ordinary lines follows the error button.
            default: _unknownLogs.push_back(entry); _logsError.push_back(entry);
        }
        // The pointer is moved only here, after the other lists have taken their copies.
        _logs.push_back(std::move(entry));
    }
}

bool LogSystem::MatchesFilter(const LogEntry& entry) const {
    const auto index = static_cast<std::size_t>(entry.GetIndex());
    const std::string& lower =
        index < _lowerDescriptions.size() ? _lowerDescriptions[index] : core::ToLower(entry.GetLogDescription());
    // Both sides are lower case, so case does not matter. The search is for plain text anywhere in
    // the full description, not just in the line the row shows.
    return lower.find(_filterLower) != std::string::npos;
}

bool LogSystem::Wanted(const LogEntry& entry, std::size_t index) const {
    const bool severity = entry.GetLogType() == LogType::Warning ? _isSelectedWarning
                          : entry.GetLogType() == LogType::Log   ? _isSelectedInfo
                                                                 : _isSelectedError;
    // Severity and text must both agree. An entry without a filter result stays hidden while a
    // text filter is on.
    return severity && (!_isFilterTextOn || (index < _filterTextLogs.size() && _filterTextLogs[index]));
}

void LogSystem::CreateLogEntryTransform(const std::shared_ptr<LogEntry>& entry) {
    auto container = std::make_shared<LogTemplateContainer>();
    // The record carries the name, not the number; the row and the detail view turn it back with
    // LogTypeOf.
    container->logType = LogTypeName(entry->GetLogType());
    container->shortDescription =
        showTime ? entry->GetTime() + " " + entry->GetLogShortDescription() : entry->GetLogShortDescription();
    // The detail view and the clipboard use this text, so showTime decides whether they include
    // the time. It is read when the record is built, so a later change leaves existing records
    // alone.
    container->longDescription =
        showTime ? entry->GetTime() + " " + entry->GetLogDescription() : entry->GetLogDescription();
    container->id = entry->GetIndex();
    container->isBackgroundActive = (_defaultHeight + 1) % 2 == 1;
    ++_defaultHeight;
    _logContainerList.push_back(container);
    logsList.AddLog(entry, std::move(container));
}

void LogSystem::UpdateLogListToDisplay() {
    // Only the entries that arrived since the last update are looked at, unless a filter changed or the display
    // records were dropped: with a long log, a drain of a few lines must stay cheap.
    const std::size_t known = static_cast<std::size_t>(logsList.Count());
    // No records means a first fill, or that they were dropped by hiding or clearing; all rows are
    // then judged again.
    if (known == 0) _shownFromScratch = true;
    // CreateLogEntryTransform counts every new entry, shown or not, so the count of shown rows is
    // saved here and restored below. With 40 shown and 3 new entries it rises to 43, goes back to
    // 40, and the first wanted entry becomes row 41, which is odd and highlighted.
    const int shownBefore = _defaultHeight;
    for (std::size_t i = known; i < _logs.size(); ++i) CreateLogEntryTransform(_logs[i]);
    _displayed.resize(_logs.size(), false);
    if (_shownFromScratch) {
        displayedLogsInts.clear();
        for (std::size_t i = 0; i < _logs.size(); ++i) {
            // The flags must be complete before UpdateLogsTransform, which reads them to shade the
            // rows.
            _displayed[i] = Wanted(*_logs[i], i);
            if (_displayed[i]) displayedLogsInts.push_back(static_cast<int>(i));
        }
        UpdateLogsTransform();
        _shownFromScratch = false;
        return;
    }
    _defaultHeight = shownBefore;
    for (std::size_t i = known; i < _logs.size(); ++i) {
        _displayed[i] = Wanted(*_logs[i], i);
        LogTemplateContainer& container = *_logContainerList[i];
        if (_displayed[i]) {
            // Appending keeps the shown indices in ascending order, since new entries have the
            // highest ones.
            displayedLogsInts.push_back(static_cast<int>(i));
            container.isBackgroundActive = ++_defaultHeight % 2 == 1;
        } else {
            container.isBackgroundActive = false;
        }
    }
}

void LogSystem::UpdateLogsTransform() {
    // Counts shown rows only, so hidden entries between them do not break the stripes: if entries
    // 2, 5 and 9 are shown, they are rows 1, 2 and 3, and 2 and 9 are highlighted.
    _defaultHeight = 0;
    for (std::size_t i = 0; i < _logContainerList.size(); ++i) {
        LogTemplateContainer& container = *_logContainerList[i];
        if (i < _displayed.size() && _displayed[i]) {
            container.isBackgroundActive = ++_defaultHeight % 2 == 1;
        } else {
            container.isBackgroundActive = false;
        }
    }
}

void LogSystem::UpdateViewport() {
    UpdateLogListToDisplay();
    UpdateCounters();
    // Records and counters are kept up to date while the console is closed, but the scroller is
    // left alone until it is open.
    if (!_closed && consoleRefs.recyclableScroller) consoleRefs.recyclableScroller->UpdateRecyclableScroller();
}

void LogSystem::UpdateCounters() {
    if (templatesRefs.infoLogsCount) templatesRefs.infoLogsCount->SetText(CounterText(_logsInfo.size()));
    if (templatesRefs.warningLogsCount) templatesRefs.warningLogsCount->SetText(CounterText(_logsWarning.size()));
    if (templatesRefs.errorLogsCount) templatesRefs.errorLogsCount->SetText(CounterText(_logsError.size()));
}

void LogSystem::UpdateInfos() {
    const std::shared_ptr<core::Application> application = core::ApplicationController::GetSelectedApplication();
    if (application && templatesRefs.versionBuildInfo) {
        // Version "1.2.0" with build 45 reads "v1.2.0 (45)".
        templatesRefs.versionBuildInfo->SetText("v" + application->VersionNumber + " (" +
                                                std::to_string(application->BuildNumber) + ")");
    }
}

void LogSystem::FilterText() {
    const std::string input = templatesRefs.filterText ? templatesRefs.filterText->GetText() : std::string();
    if (input.empty()) {
        if (templatesRefs.resetFilterText) templatesRefs.resetFilterText->GetSceneObject().SetActive(false);
        // An empty box with no filter in force changes nothing, so the rows need not be judged
        // again.
        if (_isFilterTextOn) {
            _filterTextLogs.assign(_logs.size(), false);
            _isFilterTextOn = false;
            ShownChanged();
        }
    } else {
        if (templatesRefs.resetFilterText) templatesRefs.resetFilterText->GetSceneObject().SetActive(true);
        // Must be set before the loop below, because MatchesFilter reads it. It is also kept for
        // the lines that MoveAll files later.
        _filterLower = core::ToLower(input);
        _filterTextLogs.resize(_logs.size());
        for (std::size_t i = 0; i < _logs.size(); ++i) _filterTextLogs[i] = MatchesFilter(*_logs[i]);
        _isFilterTextOn = true;
        ShownChanged();
    }
    UpdateViewport();
}

void LogSystem::ResetFilterText() {
    // With an empty box there is nothing to reset, and the rows stay as they are.
    if (!templatesRefs.filterText || templatesRefs.filterText->GetText().empty()) return;
    _filterTextLogs.assign(_logs.size(), false);
    _isFilterTextOn = false;
    templatesRefs.filterText->SetText("", Raise::NO);
    if (templatesRefs.resetFilterText) templatesRefs.resetFilterText->GetSceneObject().SetActive(false);
    ShownChanged();
    UpdateViewport();
}

void LogSystem::FilterLogType(const std::string& type) {
    if (type == "Log") {
        _isSelectedInfo = !_isSelectedInfo;
    } else if (type == "Warning") {
        _isSelectedWarning = !_isSelectedWarning;
    } else if (type == "Error" || type == "Assert" || type == "Exception") {
        _isSelectedError = !_isSelectedError;
    } else {
        // An unknown name leaves switches, buttons and rows untouched.
        return;
    }
    ShownChanged();
    // Must follow the toggle, because the button's colours are read from the new state.
    UpdateButtonsBackgroundColor(type);
    UpdateViewport();
}

void LogSystem::UpdateButtonsBackgroundColor(const std::string& type) {
    const bool warning = type == "Warning";
    const bool info = type == "Log";
    // Any name but "Log" and "Warning" lands on the error button; FilterLogType has already turned
    // unknown names away.
    const bool selected = info ? _isSelectedInfo : warning ? _isSelectedWarning : _isSelectedError;
    const TemplatesRefs& refs = templatesRefs;
    const Ref<Image>& background = info ? refs.infoLogs : warning ? refs.warningLogs : refs.errorLogs;
    const Ref<Image>& icon = info ? refs.infoLogsSprite : warning ? refs.warningLogsSprite : refs.errorLogsSprite;
    const Ref<Text>& counter = info ? refs.infoLogsCount : warning ? refs.warningLogsCount : refs.errorLogsCount;
    const Color iconColor = LogTypeColor(info ? LogType::Log : warning ? LogType::Warning : LogType::Error);
    if (background) background->SetColor(selected ? SELECTED_BACKGROUND : UNSELECTED_BACKGROUND);
    if (icon) icon->SetColor(selected ? iconColor : UNSELECTED_ICON);
    if (counter) counter->SetColor(selected ? Color::White() : Color::FromBytes(125, 123, 123));
}

void LogSystem::ShowLogDetails(const LogTemplate& row) {
    if (!row.index) return;
    const std::string& text = row.index->GetText();
    int index = -1;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be a number in range: "12" passes, while "12a", "-1" and an empty text
    // are refused. After hiding, the records may be gone, so a row's old number can be out of
    // range as well.
    if (fault != std::errc() || end != text.data() + text.size() || index < 0 ||
        index >= static_cast<int>(_logContainerList.size())) {
        return;
    }
    // Removes the rows of the entry shown before. It also clears _isLogDetail, so the flag has to
    // be set after it.
    ClearLogDetailList();
    _isLogDetail = true;
    _logDetailId = index;
    const LogTemplateContainer& container = *_logContainerList[static_cast<std::size_t>(index)];
    // Copied out of the record, so the clipboard still has the text if the records are dropped
    // while the detail view is open.
    logDetailToCopy = container.longDescription;
    SetActive(consoleRefs.listView, false);
    SetActive(consoleRefs.detailView, true);

    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        // "a\nb" gives two rows and a text without a break gives one. An empty line keeps its own
        // row.
        const std::size_t end = logDetailToCopy.find('\n', start);
        lines.push_back(logDetailToCopy.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The view has already changed and the text can be copied, even when no rows can be built.
    if (!consoleRefs.logDetail || !consoleRefs.logDetailContent) return;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Ref<LogTemplate> detail = Instantiate(consoleRefs.logDetail, {.parent = consoleRefs.logDetailContent});
        // The line rows carry no icon; the severity is shown once, in detailedLogType.
        if (detail->type) {
            detail->type->SetSprite(nullptr);
            detail->type->SetColor(Color::Clear());
        }
        if (k == 0 && templatesRefs.detailedLogType && row.type) {
            templatesRefs.detailedLogType->SetSprite(row.type->GetSprite());
            // A name that is no severity leaves the colour as it was.
            if (const std::optional<LogType> kind = LogTypeOf(container.logType)) {
                templatesRefs.detailedLogType->SetColor(LogTypeColor(*kind));
            }
        }
        if (detail->background) detail->background->SetColor(k % 2 == 0 ? ODD_DETAIL_ROW : EVEN_DETAIL_ROW);
        if (detail->description) detail->description->SetText(lines[k]);
        RectTransform& rect = detail->GetRectTransform();
        float height = 120;
        // The height follows the text, so it is measured after SetText. A preferred height of 50
        // gives 170, and 190 for the last row.
        if (detail->description) height = detail->description->PreferredSize(VERTICAL) + 120;
        rect.SetSize(VERTICAL, k + 1 == lines.size() ? height + 20 : height);
        logDetailList.push_back(detail);
    }
    if (consoleRefs.scrollbar) consoleRefs.scrollbar->SetValue(1);
    Layout::RebuildNow(*consoleRefs.logDetailContent);
}

void LogSystem::CopyToClipboard() {
    Clipboard::SetText(logDetailToCopy);
    // Ends the wait of an earlier copy. Otherwise a second copy after 1.5 seconds would lose its
    // notice half a second later, when the first wait ran out.
    _copiedRoutine.Stop();
    _copiedRoutine = StartRoutine(TextCopiedRoutine());
}

Routine LogSystem::TextCopiedRoutine() {
    SetActive(templatesRefs.copyTextPopup, true);
    co_await WaitForSeconds(2);
    SetActive(templatesRefs.copyTextPopup, false);
}

void LogSystem::BackToConsole() {
    ClearLogDetailList();
    SetActive(consoleRefs.detailView, false);
    SetActive(consoleRefs.listView, true);
    // Brings the list up to date before it is used again; the text to copy is emptied only
    // afterwards.
    UpdateViewport();
    logDetailToCopy.clear();
}

void LogSystem::ClearLogDetailList() {
    _isLogDetail = false;
    for (auto row = logDetailList.rbegin(); row != logDetailList.rend(); ++row) {
        // A reference that is empty is skipped; the list is emptied in any case, so calling this
        // twice does no harm.
        if (*row) Destroy(&(*row)->GetSceneObject());
    }
    logDetailList.clear();
}

void LogSystem::ClearLogsPopupRequest() {
    // With no entries there is nothing to confirm, so the request stays closed.
    if (!_logs.empty()) SetActive(templatesRefs.clearLogsRequest, true);
}

void LogSystem::CancelClearLogs() { SetActive(templatesRefs.clearLogsRequest, false); }

void LogSystem::ClearLogs() {
    SetActive(templatesRefs.clearLogsRequest, false);
    ClearLogDetailList();
    SetActive(consoleRefs.detailView, false);
    SetActive(consoleRefs.listView, true);
    // The display records go together with the entries, since both are found by the same index.
    // Lines still waiting in the capture queue are not touched: they arrive at the next drain,
    // numbered from 0 again.
    EraseDisplayedLogs();
    _logs.clear();
    _logsInfo.clear();
    _logsWarning.clear();
    _logsError.clear();
    _unknownLogs.clear();
    _lowerDescriptions.clear();
    _filterTextLogs.clear();
    _displayed.clear();
    UpdateCounters();
    UpdateViewport();
}

void LogSystem::EraseDisplayedLogs() {
    ClearLogDetailList();
    // Only what is displayed goes; _logs keeps the entries, and the next UpdateLogListToDisplay
    // builds new records from them.
    displayedLogsInts.clear();
    _logContainerList.clear();
    logsList.Clear();
    // The text filter belongs to the filter box, which keeps its text: it stays in force over the rebuilt rows.
    _defaultHeight = 0;
    ShownChanged();
}

void LogSystem::Show() { InGameEditor::Get()->Show(); }

void LogSystem::Hide() {
    // Drops the rows but not the captured entries, so a later update can show them again.
    EraseDisplayedLogs();
    SetActive(consoleRefs.detailView, false);
    SetActive(consoleRefs.listView, true);
    _closed = true;
    InGameEditor::Get()->Hide();
}

void LogSystem::Switch() { InGameEditor::Get()->Switch(); }

void LogSystem::ShareLogsPopupRequest() {
    // As with clearing, the popup opens only when there is something to share.
    if (!_logs.empty()) SetActive(templatesRefs.validationPopupRequest, true);
}

void LogSystem::CancelShareLogs() { SetActive(templatesRefs.validationPopupRequest, false); }

void LogSystem::ShareLogsWithFile() { LogSharing::ShareLogsWithFile(this); }

void LogSystem::ShareLogsWithText() { LogSharing::ShareLogsWithText(this); }

Routine LogSystem::WaitPopupRoutine(bool success, std::string appChannel, std::string destination, std::string error) {
    const TemplatesRefs& refs = templatesRefs;
    if (success) {
        if (refs.statusImage) refs.statusImage->SetSprite(refs.successImage);
        if (refs.textPopupStatus) {
            refs.textPopupStatus->SetText("Successfully");
            refs.textPopupStatus->SetColor({0, 0.6392157f, 1, 1});
        }
        // The popup needs some name to show when no channel was given; the common "#share-logs"
        // channel is named as it is.
        if (appChannel.empty() && destination != "#share-logs") destination = "Empty app-name";
        if (refs.textPopup) {
            refs.textPopup->SetText(std::string("sent on Slack !") + "\n\n" + (custom ? "user: " : "Check on ") +
                                    destination);
        }
    } else {
        if (refs.statusImage) {
            refs.statusImage->SetSprite(refs.failureImage);
            refs.statusImage->GetRectTransform().SetSize({282, 282});
        }
        if (refs.textPopupStatus) {
            refs.textPopupStatus->SetText("Failure");
            refs.textPopupStatus->SetColor({1, 0.003921569f, 0.2431373f, 1});
        }
        if (refs.textPopup) {
            refs.textPopup->SetText(std::string("Error sending data to slack ") + (custom ? "user\n" : "channel\n") +
                                    destination + "\n\n" + error);
        }
        // The popup closes by itself, so the failure is logged too. While the console is
        // subscribed, this line also becomes one of its entries.
        Log::Error(debugLogID +
                   (custom ? "Error sending data to slack user: " : "Error sending data to slack channel: ") +
                   destination + "\n" + error);
    }
    SetActive(refs.validationPopup, true);
    // The buttons become usable as soon as the result is known, without waiting for the popup to
    // close.
    if (refs.yesButton) refs.yesButton->SetInteractable(true);
    if (refs.noButton) refs.noButton->SetInteractable(true);
    co_await WaitForSeconds(5);
    SetActive(refs.validationPopup, false);
}

Routine LogSystem::WaitSharingRoutine() {
    // Blocks the button for five seconds, so that repeated presses do not start the same sharing
    // again.
    if (templatesRefs.shareButton) templatesRefs.shareButton->SetInteractable(false);
    co_await WaitForSeconds(5);
    if (templatesRefs.shareButton) templatesRefs.shareButton->SetInteractable(true);
}

}  // namespace devtools
