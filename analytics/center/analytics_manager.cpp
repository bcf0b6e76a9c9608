/*
 * Turns the game's typed records into analytics events. Starts, ends and menu openings go to fixed
 * functions of HyperCasualGameEvents and CommonEvents, while the other records pass through
 * SendRecord, which sends them to the center under a key. Each of these sends runs inside
 * WarningOnFailure, so an exception ends as a log entry and the caller goes on. The Describe
 * functions decide the payload: parameters are read from the registered fields, under the
 * registered names.
 */
#include "analytics/center/analytics_manager.h"

#include <fmt/format.h>

#include "analytics/center/analytics_center.h"
#include "analytics/center/common_events.h"
#include "analytics/center/hyper_casual_game_events.h"
#include "core/services/dependency.h"
#include "engine/system/log.h"

namespace analytics {
namespace {

/// Analytics never disturbs the game.
template <class F>
void WarningOnFailure(F send) {
    try {
        send();
    } catch (...) {
        // The catch-all also takes exceptions that do not derive from std::exception, so the text
        // comes from the exception pointer, which must be fetched while the handler still runs.
        Log::Warning(MessageOf(std::current_exception()));
    }
}

}  // namespace

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
    type.Name("Analytics.AnalyticsManager")
        .Mark(Dependency{})
        .Field("debug", &AnalyticsManager::debug)
        .Field("fromReplay", &AnalyticsManager::fromReplay)
        .Method("StoreReplay", &AnalyticsManager::StoreReplay);
}

void AnalyticsManager::SendStartGameEvent(const StartGameParams& startGameParams) {
    // Reads and clears the flag in one step, so a stored replay labels a single start: the first
    // call after StoreReplay sends "play again", the one after it "new game". This stands outside
    // the guarded part, so the flag is used up even if the send fails.
    const std::string mode(std::exchange(fromReplay, false) ? REPLAY_PARAM : NON_REPLAY_PARAM);
    WarningOnFailure([&] {
        LogRecord("startGame", TypeOf<StartGameParams>(), &startGameParams);
        HyperCasualGameEvents::StartGame(mode, 0, startGameParams.Deserialize());
    });
}

void AnalyticsManager::SendEndGameEvent(const EndGameParams& endGameParams, COMPLETION_STATUS completionStatus) const {
    WarningOnFailure([&] {
        // Logging is inside the guard as well, since writing the fields may throw. In that case
        // the event itself is not sent.
        LogRecord("endGame", TypeOf<EndGameParams>(), &endGameParams);
        HyperCasualGameEvents::EndGame(completionStatus, 0, "", 1, endGameParams.Deserialize());
    });
}

void AnalyticsManager::SendOpenMenuEvent(const MenuParams& menuParams) const {
    // Only the name is handed on. CommonEvents builds the parameters itself and first reports the
    // closing of the menu before.
    WarningOnFailure([&] { CommonEvents::OpenMenu(menuParams.menu_name); });
}

// The common end of every SendEvent call. The template has already reduced the record to a type
// description and a plain pointer, so this code exists once and not for each record type.
void AnalyticsManager::SendRecord(std::string_view key, const TypeInfo& type, const void* record) const {
    WarningOnFailure([&] {
        LogRecord(key, type, record);
        AnalyticsCenter::Get().SendGamePlayEvent(std::string(key), 1, ParametersOf(type, record));
    });
}

void AnalyticsManager::LogRecord(std::string_view key, const TypeInfo& type, const void* record) const {
    // The flag is tested first, so a run without debug spends nothing on writing and formatting
    // the fields.
    if (debug) Log::Info(fmt::format("[Analytics] {} : {}", key, WriteFields(type, record).Dump()));
}

void AnalyticsManager::StartGameParams::Describe(Type<StartGameParams>& type) {
    // Registers no field, so ParametersOf gives an empty set. The SendEvent that takes only a key
    // relies on this.
    type.Name("Analytics.AnalyticsManager+StartGameParams");
}

void AnalyticsManager::EndGameParams::Describe(Type<EndGameParams>& type) {
    type.Name("Analytics.AnalyticsManager+EndGameParams")
        .Field("game_count", &EndGameParams::game_count)
        .Field("time_limit_reached", &EndGameParams::time_limit_reached);
}

void AnalyticsManager::MenuParams::Describe(Type<MenuParams>& type) {
    type.Name("Analytics.AnalyticsManager+MenuParams").Field("menu_name", &MenuParams::menu_name);
}

void AnalyticsManager::ChangeNameParams::Describe(Type<ChangeNameParams>& type) {
    type.Name("Analytics.AnalyticsManager+ChangeNameParams").Field("new_name", &ChangeNameParams::new_name);
}

void AnalyticsManager::LevelUpParams::Describe(Type<LevelUpParams>& type) {
    type.Name("Analytics.AnalyticsManager+LevelUpParams").Field("new_level", &LevelUpParams::new_level);
}

void AnalyticsManager::CurrencyParams::Describe(Type<CurrencyParams>& type) {
    type.Name("Analytics.AnalyticsManager+CurrencyParams")
        .Field("currency_balance", &CurrencyParams::currency_balance)
        .Field("currency_type", &CurrencyParams::currency_type)
        .Field("currency_name", &CurrencyParams::currency_name)
        .Field("currency_value", &CurrencyParams::currency_value)
        .Field("source", &CurrencyParams::source);
}

void AnalyticsManager::AssetParams::Describe(Type<AssetParams>& type) {
    type.Name("Analytics.AnalyticsManager+AssetParams")
        .Field("asset_type", &AssetParams::asset_type)
        .Field("asset_name", &AssetParams::asset_name)
        .Field("asset_count", &AssetParams::asset_count);
}

AnalyticsManager::AssetParams AnalyticsManager::AssetParams::One(ASSET_TYPE type, std::string name) {
    // Starts the count at 1 so that Append can add such records up. One(UNIT, "Tank") has the type
    // "UNIT", the name "Tank" and the count 1.
    return {.asset_type = EnumName(type), .asset_name = std::move(name), .asset_count = 1};
}

void Describe(EnumType<AnalyticsManager::CurrencyParams::CURRENCY_TYPE>& type) {
    using enum AnalyticsManager::CurrencyParams::CURRENCY_TYPE;
    // The name of a value travels as text in currency_type, so a change here changes the content
    // of the events.
    type.Name("Analytics.AnalyticsManager+CurrencyParams+CURRENCY_TYPE")
        .Value("SOFT", SOFT)
        .Value("RESOURCE", RESOURCE);
}

void Describe(EnumType<AnalyticsManager::AssetParams::ASSET_TYPE>& type) {
    using enum AnalyticsManager::AssetParams::ASSET_TYPE;
    type.Name("Analytics.AnalyticsManager+AssetParams+ASSET_TYPE").Value("BUILDING", BUILDING).Value("UNIT", UNIT);
}

}  // namespace analytics
