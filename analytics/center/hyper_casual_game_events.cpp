/*
 * Reports the start and end of each game and keeps the counters behind those reports. StartGame
 * raises an attempt or retry counter and notes the mode and level in the AnalyticsCenter. EndGame
 * sends the end event, lets ReportProgress read that mode and level to send the progress events,
 * and then saves. The counters live in one Progress object in an engine slot, loaded from the
 * DataCache when it is constructed.
 */
#include "analytics/center/hyper_casual_game_events.h"

#include <map>

#include "analytics/center/analytics_center.h"
#include "analytics/center/counting.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/game_timer.h"
#include "engine/engine.h"

namespace analytics {
namespace {

constexpr const char* NONE = "NONE";

/// Loaded on first use.
struct Progress {
    using Counters = std::map<std::string, int>;

    // A missing record, or a missing member within it, leaves the matching map empty, so counting
    // starts afresh for that part alone.
    Progress() {
        const JSONObjectPtr saved = DataCache::GetJSONObject(HyperCasualGameEvents::CACHE_KEY);
        if (!saved) return;
        for (const auto& [member, counters] : Members()) {
            const JSONObjectPtr stored = saved[member].ToObject();
            if (!stored) continue;
            for (const auto& [key, count] : stored->Members()) (*counters)[key] = count.ToInt();
        }
    }

    // Writes the three maps as one record under the names that the constructor reads. The start
    // time is not part of it, so it does not outlive the run.
    void Save() {
        const JSONObjectPtr record = JSONObject::Create();
        for (const auto& [member, counters] : Members())
            record->Add(member, DictionnaryExtensions::ConvertToJSON(*counters));
        DataCache::CacheJSONObject(HyperCasualGameEvents::CACHE_KEY, record, -1, TIME_UNIT::Milliseconds);
    }

    // Loading and saving both walk this table, which keeps their member names the same. The
    // pointers lead into this object and are valid only as long as it lives.
    std::array<std::pair<const char*, Counters*>, 3> Members() {
        return {{{"numberOfRetries", &numberOfRetry},
                 {"lastStageCleared", &lastStageCleared},
                 {"numberOfAttempt", &numberOfAttempt}}};
    }

    // A mode without a clear starts at -1, so that even level 0 counts as not cleared yet.
    int& LastStageCleared(const std::string& mode) { return lastStageCleared.try_emplace(mode, -1).first->second; }

    float timeGameStarted = 0;
    /// By mode.
    Counters lastStageCleared;
    /// By mode, since its last clear.
    Counters numberOfAttempt;
    /// By mode and level, as in "new game0".
    Counters numberOfRetry;
};

void ReportProgress(AnalyticsCenter& center, Progress& progress, COMPLETION_STATUS status) {
    using Events = HyperCasualGameEvents;
    if (!center.lastModeNameStarted) throw InvalidOperationError("A game has ended, but none was started.");
    const int level = center.lastLevelStarted;
    // Both references stay valid while other modes are added, because a std::map does not move its
    // elements on insertion.
    int& cleared = progress.LastStageCleared(*center.lastModeNameStarted);
    int& attempts = progress.numberOfAttempt[*center.lastModeNameStarted];
    const auto providers = AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE);
    // A level at or below the highest cleared one is a retry whatever the status, and changes no
    // progress. With level 4 cleared, ending level 3 sends only "game retry".
    if (cleared >= level) return center.SendEvent(Events::GAME_RETRY, providers);

    center.SendEvent(Events::GAME_ATTEMPT, providers, static_cast<float>(attempts));
    if (status != COMPLETION_STATUS::COMPLETE) return;
    center.SendEvent(Events::GAME_REACHED, providers);
    // Only now, because the attempt event above needs the old count. With level 4 cleared,
    // completing level 5 on the third attempt sends "game attempt" with 3, then "game reached";
    // after that 5 is the cleared level and the count is 0.
    cleared = level;
    attempts = 0;
    center.SetUserProperty(Events::GAME_REACHED, level, providers);
}

}  // namespace

void HyperCasualGameEvents::StartGame(const std::string& modeName, int level, const EventParameters& customParameters) {
    StartGame(modeName, level, std::nullopt, customParameters);
}

void HyperCasualGameEvents::StartGame(const std::string& modeName, int level,
                                      const std::optional<std::string>& skinName,
                                      const EventParameters& customParameters) {
    Progress& progress = Engine::Slot<Progress>();
    progress.timeGameStarted = GameTimer::GetTime();
    AnalyticsCenter& center = AnalyticsCenter::Get();
    // EndGame takes neither mode nor level, so ReportProgress depends on these two values from the
    // latest start.
    center.lastLevelStarted = level;
    center.lastModeNameStarted = modeName;

    int& attempts = progress.numberOfAttempt[modeName];
    int& retries = progress.numberOfRetry[modeName + std::to_string(level)];
    // A reference, so the increment lands in the stored counter, and the parameters below carry
    // the new count next to the unchanged other one.
    int& counted = progress.LastStageCleared(modeName) < level ? attempts : retries;
    counted = OneMore(counted);

    EventParameters parameters{{"skin name", skinName.value_or(NONE)}, {"attempt", attempts}, {"retry", retries}};
    parameters.AddMissing(customParameters);
    center.SendGamePlayEvent(GAME_STARTED, 1, std::move(parameters));
}

void HyperCasualGameEvents::EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem,
                                    int completionRate, const EventParameters& customParameters) {
    Progress& progress = Engine::Slot<Progress>();
    EventParameters parameters{{"score", score},
                               {"status", EnumName(status)},
                               {"death item", deathItem.value_or(NONE)},
                               {"completion", completionRate},
                               {"time", GameTimer::GetTime() - progress.timeGameStarted}};
    parameters.AddMissing(customParameters);
    AnalyticsCenter& center = AnalyticsCenter::Get();
    center.SendGamePlayEvent(GAME_ENDED, 1, std::move(parameters));
    ReportProgress(center, progress, status);
    // Comes after ReportProgress so that a new clear and the reset of the attempts are in the
    // saved record.
    progress.Save();
}

void HyperCasualGameEvents::EndGameSuccess(float score, const EventParameters& customParameters) {
    // A success has no death item, so "NONE" is sent for it.
    EndGame(COMPLETION_STATUS::COMPLETE, score, std::nullopt, 100, customParameters);
}

void HyperCasualGameEvents::EndGameFailed(const std::optional<std::string>& deathItem, int completionRate,
                                          const EventParameters& customParameters) {
    // A failed game takes no score from the caller; the event carries -1 in its place.
    EndGame(COMPLETION_STATUS::FAIL, -1, deathItem, completionRate, customParameters);
}

}  // namespace analytics
