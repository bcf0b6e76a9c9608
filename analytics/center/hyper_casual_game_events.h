#pragma once

#include "analytics/center/completion_status.h"
#include "analytics/center/event_parameters.h"

namespace analytics {

/// The start and end of a game, with counts of attempts and retries for each mode that are saved at every end.
/// Where a custom parameter has the key of a standard one, the standard one is sent.
class HyperCasualGameEvents {
public:
    static constexpr const char* CACHE_KEY = "HC_GAME_EVENTS_CACHEKEY";
    static constexpr const char* GAME_STARTED = "start game";
    static constexpr const char* GAME_ENDED = "end game";
    static constexpr const char* GAME_ATTEMPT = "game attempt";
    static constexpr const char* GAME_RETRY = "game retry";
    static constexpr const char* GAME_REACHED = "game reached";

    /// Starting a level that is not cleared yet is an attempt, and starting any other a retry.
    static void StartGame(const std::string& modeName, int level, const EventParameters& customParameters = {});
    static void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName,
                          const EventParameters& customParameters);

    /// Without a start in this run, it sends "end game" and then throws `InvalidOperationError`.
    static void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem,
                        int completionRate, const EventParameters& customParameters = {});
    static void EndGameSuccess(float score, const EventParameters& customParameters = {});
    static void EndGameFailed(const std::optional<std::string>& deathItem, int completionRate,
                              const EventParameters& customParameters = {});
};

}  // namespace analytics
