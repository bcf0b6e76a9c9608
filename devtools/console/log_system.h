#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/toolkit/ludex_events.h"
#include "devtools/console/log_list.h"
#include "engine/async/routine.h"
#include "engine/system/log.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class Image;
class InputField;
class Scrollbar;
class Sprite;
class Text;
}  // namespace engine

namespace devtools {

class LogTemplate;
class RecyclableScroller;

/// The console view of the editor panel: it captures every line of the engine's log, from any thread, keeps them for
/// the run, and shows them filtered by severity and text, with a detail view, copying, clearing and sharing to Slack.
class LogSystem : public UIComponent {
public:
    struct TemplatesRefs {
        static void Describe(Type<TemplatesRefs>& type);

        Ref<InputField> filterText;
        Ref<Image> resetFilterText;
        Ref<Sprite> playSprite;
        Ref<Sprite> pauseSprite;
        Ref<Image> playPauseImage;
        Ref<Sprite> infoLogsAsset;
        Ref<Sprite> warningLogsAsset;
        Ref<Sprite> errorLogsAsset;
        Ref<Image> infoLogs;
        Ref<Image> warningLogs;
        Ref<Image> errorLogs;
        Ref<Image> infoLogsSprite;
        Ref<Image> warningLogsSprite;
        Ref<Image> errorLogsSprite;
        Ref<Text> infoLogsCount;
        Ref<Text> warningLogsCount;
        Ref<Text> errorLogsCount;
        Ref<SceneObject> validationPopupRequest;
        Ref<SceneObject> validationPopup;
        Ref<InputField> customShare;
        Ref<Text> textPopupStatus;
        Ref<Text> textPopup;
        Ref<Image> statusImage;
        Ref<Sprite> successImage;
        Ref<Sprite> failureImage;
        Ref<SceneObject> clearLogsRequest;
        Ref<Button> shareButton;
        Ref<Button> yesButton;
        Ref<Button> noButton;
        Ref<SceneObject> copyTextPopup;
        Ref<Image> detailedLogType;
        Ref<Text> versionBuildInfo;
    };

    struct ConsoleRefs {
        static void Describe(Type<ConsoleRefs>& type);

        Ref<LogTemplate> logDetail;
        Ref<RectTransform> logDetailContent;
        Ref<Scrollbar> scrollbar;
        Ref<RecyclableScroller> recyclableScroller;
        /// What shows while a record is open: the detail view, and the list that it replaces.
        Ref<SceneObject> detailView;
        Ref<SceneObject> listView;
    };

    static constexpr const char* SHARE_PREFIX = "InGameEditor: Sharing Logs: ";

    static void Describe(Type<LogSystem>& type);
    ~LogSystem() override;

    static Ref<LogSystem> GetInstance();

    /// The capture callback. Any thread.
    void HandleLog(const LogLine& line) const;
    /// Stores what has been captured, and shows it.
    void Drain();
    void StopRestartRoutine();
    bool GetClosed() const { return _closed; }
    void SetClosed(bool closed) { _closed = closed; }
    float GetRoutineDelay() const { return _routineDelay; }
    void SetRoutineDelay(float seconds) { _routineDelay = seconds; }
    int GetDisplayedLogsIntCount() const { return static_cast<int>(displayedLogsInts.size()); }
    bool IsPaused() const { return !runningRoutine.IsRunning(); }

    void UpdateViewport();
    void UpdateCounters();
    void UpdateInfos();

    void FilterText();
    void ResetFilterText();
    void FilterLogType(const std::string& type);
    void UpdateButtonsBackgroundColor(const std::string& type);

    void ShowLogDetails(const LogTemplate& row);
    void CopyToClipboard();
    void BackToConsole();
    void ClearLogDetailList();

    void ClearLogsPopupRequest();
    void CancelClearLogs();
    void ClearLogs();
    void EraseDisplayedLogs();

    void Show();
    void Hide();
    void Switch();
    void Enable(bool enabled);
    virtual bool IsUserAllowed(const std::string& userId) const;

    // Sharing to Slack.
    void ShareLogsPopupRequest();
    void CancelShareLogs();
    void ShareLogsWithFile();
    void ShareLogsWithText();
    /// The result popup, shown for 5 seconds.
    Routine WaitPopupRoutine(bool success, std::string appChannel, std::string destination, std::string error);
    /// Locks the share button for 5 seconds.
    Routine WaitSharingRoutine();

    TemplatesRefs templatesRefs;
    ConsoleRefs consoleRefs;
    bool showTime = true;

    /// The store: every entry in the order captured, and the same split by severity.
    std::vector<std::shared_ptr<LogEntry>> _logs;
    std::vector<std::shared_ptr<LogEntry>> _logsInfo;
    std::vector<std::shared_ptr<LogEntry>> _logsWarning;
    std::vector<std::shared_ptr<LogEntry>> _logsError;
    std::vector<std::shared_ptr<LogEntry>> _unknownLogs;
    LogList logsList;
    std::vector<std::shared_ptr<LogTemplateContainer>> _logContainerList;
    /// Ascending.
    std::vector<int> displayedLogsInts;
    std::vector<Ref<LogTemplate>> logDetailList;
    bool _isFilterTextOn = false;
    bool _isSelectedInfo = true;
    bool _isSelectedWarning = true;
    bool _isSelectedError = true;
    int _logDetailId = 0;
    bool _isLogDetail = false;
    bool _closed = true;
    core::LudexBoolEvent onActivateConsoleEvent;
    float _routineDelay = 1;
    std::string logDetailToCopy;
    /// The share in progress goes to a named user.
    bool custom = false;
    std::string debugLogID = SHARE_PREFIX;

    /// The display record of the i-th shown entry, top first. The list reads the shown rows here, and keeps none.
    const LogTemplateContainer& ShownRecord(int i) const {
        return *_logContainerList[static_cast<std::size_t>(displayedLogsInts[static_cast<std::size_t>(i)])];
    }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct Capture {
        std::recursive_mutex lock;
        std::vector<LogEntry> queue;
    };

    Routine FillRoutine();
    Routine TextCopiedRoutine();
    void Subscribe();
    void Unsubscribe();
    void MoveAll(std::vector<LogEntry>& queued);
    void CreateLogEntryTransform(const std::shared_ptr<LogEntry>& entry);
    void UpdateLogListToDisplay();
    void UpdateLogsTransform();
    bool Wanted(const LogEntry& entry, std::size_t index) const;
    bool MatchesFilter(const LogEntry& entry) const;
    void ShownChanged() { _shownFromScratch = true; }

    std::shared_ptr<Capture> _capture = std::make_shared<Capture>();
    std::optional<Log::ListenerId> _listener;
    RoutineHandle runningRoutine;
    int _defaultHeight = 0;
    /// By store index: whether the entry passes the text filter, and whether it is shown.
    std::vector<bool> _filterTextLogs;
    std::vector<bool> _displayed;
    std::string _filterLower;
    /// The descriptions in lower case, by store index, for the text filter.
    std::vector<std::string> _lowerDescriptions;
    bool _shownFromScratch = true;
    RoutineHandle _copiedRoutine;
};

}  // namespace devtools
