/*
 * Declares the records that the game reports and the object that sends them. A caller fills a
 * record and passes it to the matching Send method. Those with a constant key go through the
 * SendEvent template, which turns the typed record into a TypeInfo and a pointer for SendRecord.
 * Its own state is two public flags: debug turns logging on, and fromReplay carries a replay
 * request from StoreReplay to the next start, so StoreReplay has to come before
 * SendStartGameEvent.
 */
#pragma once

#include "analytics/center/analytics_params.h"
#include "analytics/center/completion_status.h"
#include "engine/content/data_asset.h"

namespace analytics {

/// The game's one way into analytics. No send ever throws: a failure is logged as a warning.
///
///     _analyticsManager->SendLevelUpEvent({.new_level = 3});
class AnalyticsManager : public DataAsset {
public:
    static constexpr std::string_view CHANGE_NAME_EVENT = "change_name";
    static constexpr std::string_view LEVEL_UP_EVENT = "player_level_up";
    // The two possible modes of a start; SendStartGameEvent picks one by fromReplay.
    static constexpr std::string_view REPLAY_PARAM = "play again";
    static constexpr std::string_view NON_REPLAY_PARAM = "new game";
    // CurrencyReporter keeps views of this key and the next in its map and in delayed callbacks,
    // so their text has to live for the whole run, as a literal does.
    static constexpr std::string_view CURRENCY_RECEIVE_EVENT = "currency_receive";
    static constexpr std::string_view CURRENCY_SPEND_EVENT = "currency_spend";
    static constexpr std::string_view ASSET_ACQUIRED_EVENT = "asset_acquired";
    static constexpr std::string_view ASSET_LOST_EVENT = "asset_lost";

    struct StartGameParams : AnalyticsParams<StartGameParams> {
        static void Describe(Type<StartGameParams>& type);
    };

    struct EndGameParams : AnalyticsParams<EndGameParams> {
        static void Describe(Type<EndGameParams>& type);

        /// This one included.
        int game_count = 0;
        bool time_limit_reached = false;
    };

    struct MenuParams : AnalyticsParams<MenuParams> {
        static void Describe(Type<MenuParams>& type);

        // The center remembers this name as the open menu until another one is opened.
        std::string menu_name;
    };

    struct ChangeNameParams : AnalyticsParams<ChangeNameParams> {
        static void Describe(Type<ChangeNameParams>& type);

        std::string new_name;
    };

    struct LevelUpParams : AnalyticsParams<LevelUpParams> {
        static void Describe(Type<LevelUpParams>& type);

        int new_level = 0;
    };

    /// Report these through a `CurrencyReporter`, which batches them.
    struct CurrencyParams : AnalyticsParams<CurrencyParams> {
        enum class CURRENCY_TYPE { SOFT, RESOURCE };

        static void Describe(Type<CurrencyParams>& type);
        // Only the sum grows. The balance stays the one before the first change, and the other
        // fields stay those of the first record: a balance of 100 with a value of 10 takes up a
        // value of 5 and becomes 100 with 15.
        void Append(const CurrencyParams& other) { currency_value += other.currency_value; }

        /// Before the change.
        float currency_balance = 0;
        /// The `EnumName` of a `CURRENCY_TYPE`.
        std::string currency_type;
        std::string currency_name;
        // May be a fraction. CurrencyReporter rounds the sum and not each change, so three changes
        // of 0.4 are sent as 1 and not as 0.
        float currency_value = 0;
        std::string source;
    };

    struct AssetParams : AnalyticsParams<AssetParams> {
        enum class ASSET_TYPE { BUILDING, UNIT };

        static void Describe(Type<AssetParams>& type);
        /// One building or unit.
        static AssetParams One(ASSET_TYPE type, std::string name);
        // Adds the counts without comparing type or name, so the caller must merge only records of
        // the same asset.
        void Append(const AssetParams& other) { asset_count += other.asset_count; }

        /// The `EnumName` of an `ASSET_TYPE`.
        std::string asset_type;
        std::string asset_name;
        int asset_count = 0;
    };

    static void Describe(Type<AnalyticsManager>& type);

    // Not const, unlike the other sends, because it uses up fromReplay.
    void SendStartGameEvent(const StartGameParams& startGameParams = {});
    void SendEndGameEvent(const EndGameParams& endGameParams, COMPLETION_STATUS completionStatus) const;
    void SendOpenMenuEvent(const MenuParams& menuParams) const;

    void SendChangeNameEvent(const ChangeNameParams& params) const { SendEvent(CHANGE_NAME_EVENT, params); }
    void SendLevelUpEvent(const LevelUpParams& params) const { SendEvent(LEVEL_UP_EVENT, params); }
    void SendCurrencyReceiveEvent(const CurrencyParams& params) const { SendEvent(CURRENCY_RECEIVE_EVENT, params); }
    void SendCurrencySpendEvent(const CurrencyParams& params) const { SendEvent(CURRENCY_SPEND_EVENT, params); }
    void SendAssetAquiredEvent(const AssetParams& params) const { SendEvent(ASSET_ACQUIRED_EVENT, params); }
    void SendAssetLostEvent(const AssetParams& params) const { SendEvent(ASSET_LOST_EVENT, params); }

    /// A gameplay event with value 1.
    void SendEvent(std::string_view key) const { SendEvent(key, StartGameParams()); }
    template <class Record>
    void SendEvent(std::string_view key, const AnalyticsParams<Record>& analyticsParams) const {
        // Record is deduced from the base class: a LevelUpParams arrives as
        // AnalyticsParams<LevelUpParams>. The cast leads back to the full record, from whose
        // address the described fields are found.
        SendRecord(key, TypeOf<Record>(), static_cast<const Record*>(&analyticsParams));
    }

    /// The next game start counts as "play again".
    void StoreReplay() { fromReplay = true; }

    /// Logs every event before it is sent.
    bool debug = false;
    // A flag and not a counter: several calls of StoreReplay before a start still mark one start.
    bool fromReplay = false;

private:
    // `record` must point to an object of exactly the type that `type` describes, since its fields
    // are read through untyped addresses.
    void SendRecord(std::string_view key, const TypeInfo& type, const void* record) const;
    void LogRecord(std::string_view key, const TypeInfo& type, const void* record) const;
};

void Describe(EnumType<AnalyticsManager::CurrencyParams::CURRENCY_TYPE>& type);
void Describe(EnumType<AnalyticsManager::AssetParams::ASSET_TYPE>& type);

}  // namespace analytics
