/*
 * Collects events into batches, sends snapshots of user properties, and counts sessions and play
 * time. An event has its keys put in order and its fixed parameters added, then waits in a list
 * until a timer or a loss of focus hands the list to the derived provider's SendFinalEvents. A
 * transaction becomes an event sent through the analytics center, followed by a snapshot. The
 * device record, session id and play-time anchors sit in one Shared slot, and loading the record
 * on first use also opens the run's first session. Init reads the kept total and properties that
 * later saves write back.
 */
#include "analytics/client/tarvalytics_client.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "analytics/attribution/idfa_manager.h"
#include "analytics/center/analytics_center.h"
#include "analytics/center/event_parameters_keys.h"
#include "analytics/client/tarvalytics_data_cache_converter.h"
#include "analytics/client/tarvalytics_keys.h"
#include "analytics/location/device_location_manager.h"
#include "analytics/pubsub/pubsub_wrapper.h"
#include "core/services/application_controller.h"
#include "core/services/services_manager.h"
#include "core/services/shared_data.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/game_timer.h"
#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/tasks_extensions.h"
#include "engine/math/scalar.h"
#include "engine/system/app_info.h"
#include "engine/system/device.h"
#include "engine/system/guid.h"
#include "engine/system/log.h"
#include "platform/sentry_user_bridge.h"

namespace analytics {

/// What the whole run shares, whichever provider object asks.
struct TarvalyticsClient::Shared : Object {
    // Null until first use; GetShared tests it to decide whether the record still has to be
    // loaded.
    std::shared_ptr<CommonTarvalyticsDataStore> commonDataStore;
    // Replaced by UpdateSessionData at each new session, and copied into events as they are
    // recorded.
    std::string sessionId;
    /// Unix seconds of the last loss of focus; -1 for none pending.
    int lostFocusTsInSeconds = -1;
    // Set once a location field of the record holds text; from then on RetryLocationIfNeeded stops
    // asking.
    bool fetchedLocation = false;
    /// Focused time at which the current session began.
    double timeOfPreviousVirtualSessions = 0;
    /// Session time already added to the total.
    double lastTimeRecordedSpentOnCurrentSession = 0;
};

namespace {

/// Null before the services exist, or when this one is not among them.
template <class T>
Ref<T> Service() {
    const Ref<ServicesManager> manager = ServicesManager::Instance();
    return manager && manager->IsInstantiated() ? manager->GetService<T>() : nullptr;
}

/// The services-initialised notice, at once when it has passed.
void WhenServicesInitialized(const Callback<>& action) {
    const Ref<ServicesManager> manager = ServicesManager::Instance();
    // A missing manager counts as not initialised, so the action then waits for the event instead
    // of being lost.
    if (manager && manager->IsInitialized()) {
        action();
    } else {
        ServicesManagerEvents::OnServicesInitialized().AddListener(action);
    }
}

bool Contains(std::span<const std::string_view> list, std::string_view key) {
    return std::ranges::find(list, key) != list.end();
}

// Gives 0 when no application is selected.
int AppBuild() {
    const std::shared_ptr<Application> application = ApplicationController::GetSelectedApplication();
    return application ? application->BuildNumber : 0;
}

ParameterValue Text(const std::optional<std::string>& text) { return TextOrNull(text); }

}  // namespace

void TarvalyticsClient::Describe(Type<TarvalyticsClient>& type) {
    type.Name("Tarvex.Services.Tarvalytics.TarvalyticsClient").Base<IAnalyticsProvider>();
}

// Time

std::int64_t TarvalyticsClient::GetCurrentUtcTimestampInMs() { return DataCache::GetTimeStamp(); }

// Cut to whole seconds by integer division: 1999 ms gives 1.
int TarvalyticsClient::GetCurrentUtcTimestampInSeconds() {
    return static_cast<int>(GetCurrentUtcTimestampInMs() / 1000);
}

std::string TarvalyticsClient::GetCurrentUtcDateTime() {
    // Floored to whole seconds, because %S can print a fraction for a finer clock and the text
    // must end in plain seconds.
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::chrono::floor<std::chrono::seconds>(Time::Wall()));
}

// Adds to the total only what has passed since the last update, so it may be called as often as
// needed. With the timer at 100 and the session begun at 40, the session time is 60; if 50 of it
// was recorded before, the total grows by 10 and 60 becomes the recorded figure. A second call at
// the same moment adds 0.
void TarvalyticsClient::UpdatePlayTime() {
    Shared& shared = GetShared();
    _currentSessionTime = GameTimer::GetTime() - shared.timeOfPreviousVirtualSessions;
    _totalPlayTime += _currentSessionTime - shared.lastTimeRecordedSpentOnCurrentSession;
    shared.lastTimeRecordedSpentOnCurrentSession = _currentSessionTime;
}

int TarvalyticsClient::GetTotalPlayTime() {
    UpdatePlayTime();
    return TruncateToInt(_totalPlayTime);
}

int TarvalyticsClient::GetSessionPlayTime() {
    UpdatePlayTime();
    return TruncateToInt(_currentSessionTime);
}

// The shared state

TarvalyticsClient::Shared& TarvalyticsClient::GetShared() {
    Shared& shared = Engine::Slot<Shared>();
    // Loading also opens the run's first session, so whichever call passes here first has that
    // effect, even a plain getter such as SessionId.
    if (!shared.commonDataStore) RetrieveCommonDataStore();
    return shared;
}

CommonTarvalyticsDataStore& TarvalyticsClient::RetrieveCommonDataStore() {
    // Taken from the slot directly, as GetShared would call back into this method while the record
    // is still null.
    Shared& shared = Engine::Slot<Shared>();
    // Runs before the read, so that a record from the older layout is already under
    // COMMON_DATASTORE when GetObject looks there.
    TarvalyticsDataCacheConverter::ConvertOldDataCache();
    if (shared.commonDataStore) return *shared.commonDataStore;

    std::shared_ptr<CommonTarvalyticsDataStore> store;
    try {
        store = DataCache::GetObject<CommonTarvalyticsDataStore>(COMMON_DATASTORE);
    } catch (const FormatError& error) {
        Log::Warning(std::string("The analytics record of this device cannot be read, and starts afresh: ") +
                     error.what());
    }
    // Null both when nothing was kept and when the kept record could not be read. The device then
    // gets a new user id, with the present moment as its install date.
    if (!store) {
        store = std::make_shared<CommonTarvalyticsDataStore>();
        const std::shared_ptr<Application> application = ApplicationController::GetSelectedApplication();
        store->userId = NewCompactGuid();
        if (application) store->appSlug = application->Slug;
        store->installDate = store->currentSessionDate = GetCurrentUtcDateTime();
        store->installVersion = std::string(AppInfo::Version());
    }
    // Assigned before the calls below: UpdateSessionData dereferences it, and OnServicesInit may
    // run at once and reach GetShared, which would start loading again if this were still null.
    shared.commonDataStore = store;
    shared.lostFocusTsInSeconds = -1;

    try {
        // A failure here is logged and goes no further, so the record still loads without the
        // crash reporter.
        platform::SentryUserBridge::SetUserId(store->userId.value_or(""));
    } catch (const std::exception& error) {
        Log::Warning(std::string("The crash reporter cannot be told who plays: ") + error.what());
    }
    WhenServicesInitialized({&shared, [](Shared&) { OnServicesInit(); }});
    UpdateSessionData(false);
    // Empty names become null, so that RemoveNulls can drop them from events instead of an empty
    // text being sent.
    if (store->abTestName && store->abTestName->empty()) store->abTestName.reset();
    if (store->abGroupName && store->abGroupName->empty()) store->abGroupName.reset();
    // Saved at the end, so that the raised session count, the new dates and the cleared names are
    // all in what is kept.
    DataCache::SetObject(COMMON_DATASTORE, store);
    return *store;
}

std::optional<std::string> TarvalyticsClient::GetUserId() { return GetShared().commonDataStore->userId; }

const CommonTarvalyticsDataStore& TarvalyticsClient::CommonData() { return *GetShared().commonDataStore; }

const std::string& TarvalyticsClient::SessionId() { return GetShared().sessionId; }

// Needs the record to be in the slot already. With forceRenew the play-time anchor moves to now:
// if the timer stands at 500, the new session counts from there, and at 530 its play time is 30.
void TarvalyticsClient::UpdateSessionData(bool forceRenew) {
    Shared& shared = Engine::Slot<Shared>();
    CommonTarvalyticsDataStore& store = *shared.commonDataStore;
    ++store.nb_sessions;
    // Copied before the next line overwrites it. On a new record both dates were just set, so this
    // one holds the install date.
    store.lastSessionDate = store.currentSessionDate;
    store.currentSessionDate = GetCurrentUtcDateTime();
    shared.sessionId = NewCompactGuid();
    // The first session of a run counts the focused time since the start.
    if (forceRenew) {
        shared.timeOfPreviousVirtualSessions = GameTimer::GetTime();
        // Goes together with the anchor. If an old figure such as 480 stayed here, the next update
        // would take 480 off the total.
        shared.lastTimeRecordedSpentOnCurrentSession = 0;
    }
}

void TarvalyticsClient::OnServicesInit() {
    if (const Ref<IdfaManager> idfa = Service<IdfaManager>()) GetShared().commonDataStore->idfa = idfa->GetIdfa();
    TasksExtensions::HandleBackgroundException(GetLocationData());
}

// Fills the record's location from the location service, waiting for a fetch when no data is there
// yet. Without the service, or when the fetch finds nothing, it ends and leaves the record and
// fetchedLocation as they were, so a later retry can ask again.
Task<> TarvalyticsClient::GetLocationData() {
    Ref<DeviceLocationManager> location = Service<DeviceLocationManager>();
    if (!location) co_return;
    if (!location->IsDataAlreadyAvailable()) {
        const bool found = co_await location->FetchLocationDataForCurrentDevice();
        if (!found || !location) co_return;
    }
    Shared& shared = GetShared();
    CommonTarvalyticsDataStore& store = *shared.commonDataStore;
    // Copies known values only, so an answer without a city does not erase the city kept from
    // before.
    const auto copy = [](std::optional<std::string>& into, const std::optional<std::string>& from) {
        if (from) into = from;
    };
    copy(store.continent, location->ContinentName());
    copy(store.country, location->CountryName());
    copy(store.countryCode, location->CountryCode());
    copy(store.region, location->Region());
    copy(store.city, location->ApproxCity());
    // Looks at the record and not at the answer, so text kept from an earlier run counts too;
    // empty text does not.
    for (const auto* field : {&store.continent, &store.country, &store.countryCode, &store.region, &store.city}) {
        if (*field && !(*field)->empty()) shared.fetchedLocation = true;
    }
    DataCache::SetObject(COMMON_DATASTORE, shared.commonDataStore);
    // A fresh snapshot, with the location in it.
    if (const Ref<AnalyticsCenter> center = Service<AnalyticsCenter>()) {
        TasksExtensions::HandleBackgroundException(
            center->SetUserProperty("location", {}, {std::string(ProvidersNaming::G_TARVALYTICS)}));
    }
}

// The caller owns lastAttempt and must pass the same variable each time for the limit to hold.
// With 1000 in it, a call at 1060 returns and a call at 1061 asks again.
void TarvalyticsClient::RetryLocationIfNeeded(int& lastAttempt) {
    const int now = GetCurrentUtcTimestampInSeconds();
    if (now - lastAttempt <= 60 || GetShared().fetchedLocation) return;
    // Noted before the fetch starts, so that calls made while it is under way are held off as
    // well.
    lastAttempt = now;
    TasksExtensions::HandleBackgroundException(GetLocationData());
}

// The provider

void TarvalyticsClient::Init(const Ref<AnalyticsConfigTemplate>& config) {
    if (_isReady) return;
    MainThreadExecutor::ExecuteOnEachApplicationFocus({this, &TarvalyticsClient::OnAppFocusChanged});
    configuration = config;
    // The total and the properties are read before SaveDataStoreState, which writes both back and
    // would otherwise put zero and an empty dictionary in their place.
    _totalPlayTime = DataCache::GetFloat(DATASTORE_TOTAL_PLAYTIME());
    if (const auto kept = DataCache::GetDictionary<std::string, std::string>(DATASTORE_USER_PROP())) _userProps = *kept;
    SaveDataStoreState();
    WhenServicesInitialized({this, &TarvalyticsClient::OnServicesManagerInitialized});
}

void TarvalyticsClient::OnServicesManagerInitialized() {
    _analyticsCenter = AnalyticsCenter::Get();
    const AnalyticsCenter::ProviderNames me{Name()};
    // The null value stores nothing under "init"; SetUserProperty still sends a snapshot for it.
    TasksExtensions::HandleBackgroundException(_analyticsCenter->SetUserProperty("init", {}, me));
    _analyticsCenter->SendEvent(std::string(Keys::INIT_EVENT_NAME), me, 1);
}

// Losing focus notes the time and flushes, since the app may not come back. Regaining it compares
// that time with now and, after a long absence, renews the shared session before reporting the
// return.
void TarvalyticsClient::OnAppFocusChanged(bool focusIsOn) {
    Shared& shared = GetShared();
    const Ref<AnalyticsCenter> center = Service<AnalyticsCenter>();
    if (!focusIsOn) {
        // Sent ahead of the flush, so that the event can still leave with the batch.
        if (center) center->SendGamePlayEvent("lose_focus", 1);
        shared.lostFocusTsInSeconds = GetCurrentUtcTimestampInSeconds();
        FlushBatching();
        return;
    }
    // No loss is pending, as on a first focus notice or when another provider object has already
    // renewed the session.
    if (shared.lostFocusTsInSeconds == -1) return;
    // The comparison is strict: 599 seconds away keeps the session, 600 begin a new one.
    if (GetCurrentUtcTimestampInSeconds() - shared.lostFocusTsInSeconds > LONGEST_ABSENCE_SECONDS) {
        if (debugLogEvents) {
            Log::Info("Updating the Tarvalytics session_id because the app was on background for more than 10 min.");
        }
        // Renewed before the event goes out, so that session_start carries the new session id and
        // number.
        UpdateSessionData(true);
        if (_analyticsCenter) _analyticsCenter->SendEvent(std::string(Keys::INIT_EVENT_NAME), {Name()}, 1);
        shared.lostFocusTsInSeconds = -1;
    }
    if (center) center->SendGamePlayEvent("gain_focus", 1);
}

// The order of the steps matters. Spaces go first, so that "user id" becomes "user_id" and is then
// caught as reserved. Reserved keys are renamed next, so that the caller's values make room before
// the fixed ones are set. Nulls are removed last, because the fixed parameters can be null too.
void TarvalyticsClient::SendEvent(const std::string& key, float value, EventParameters parameters) {
    std::string name = key;
    ReformatKeysWithUnderscore(parameters);
    CheckForEventLockedKeysAndFormat(name, parameters);
    UpdateEventPayloadWithMandatoryParameters(name, parameters);
    parameters.RemoveNulls();
    _eventsList.push_back({std::move(name), value, std::move(parameters)});
    // Only the first event of a batch starts the timer; those that follow join the list.
    if (!_isBatching) BatchEvents();
}

// Turns "level name" into "level_name". If "level_name" is there already, its value stays and the
// spaced key is dropped with a warning.
void TarvalyticsClient::ReformatKeysWithUnderscore(EventParameters& parameters) const {
    for (const std::string& key : parameters.Keys()) {
        if (key.find(' ') == std::string::npos) continue;
        const std::string underscored = ReplaceAll(key, " ", "_");
        if (const ParameterValue* kept = parameters.Find(underscored)) {
            Log::Warning(
                fmt::format("ReformatKeysWithUnderscore: {} already exists with value {}, {} with {} value "
                            "will be removed",
                            underscored, ParameterText(*kept), key, ParameterText(parameters.At(key))));
            parameters.Remove(key);
        } else {
            parameters.Rename(key, underscored);
        }
    }
}

// A purchase step keeps its name and keys only if it has all of transacReservedKeys. A "start
// purchase" without "quantity" goes out as "custom_start purchase" with its other purchase keys
// renamed, and a plain event that uses such a key has it renamed too.
void TarvalyticsClient::CheckForEventLockedKeysAndFormat(std::string& name, EventParameters& parameters) {
    EventParametersKeys::RenameForbiddenKeys(parameters, Keys::eventReservedKeys);
    const bool isTransaction = Contains(Keys::transacPossibleNames, name);
    const bool complete = std::ranges::all_of(Keys::transacReservedKeys,
                                              [&](std::string_view each) { return parameters.Contains(each); });
    if (isTransaction && complete) return;
    if (isTransaction) name = "custom_" + name;
    EventParametersKeys::RenameForbiddenKeys(parameters, Keys::transacReservedKeys);
}

void TarvalyticsClient::UpdateEventPayloadWithMandatoryParameters(const std::string& name,
                                                                  EventParameters& parameters) {
    CommonTarvalyticsDataStore& store = *GetShared().commonDataStore;
    // "ab price high" puts the device in group "high" of test "price", and this same event already
    // carries both. With fewer or more than three words the record keeps its earlier test and
    // group.
    if (name.starts_with("ab ")) {
        std::vector<std::string> words;
        for (const auto word : std::views::split(name, ' ')) words.emplace_back(word.begin(), word.end());
        if (words.size() == 3) {
            store.abTestName = words[1];
            store.abGroupName = words[2];
        }
    }
    parameters.Set(Keys::AB_TEST_NAME, Text(store.abTestName));
    parameters.Set(Keys::AB_GROUP_NAME, Text(store.abGroupName));

    // This event sets the kept conversion value and version and goes out with its own parameters.
    // A missing value, or a missing or null version, leaves the kept one as it was.
    if (name == "conversion value update") {
        if (const ParameterValue* value = parameters.Find(Keys::CONVERSION_VALUE)) {
            // A null value is refused as well, since only an int passes. The throw comes before
            // the event is listed, so the event is not sent.
            if (!std::holds_alternative<int>(*value)) {
                throw ArgumentError("The conversion value of a \"conversion value update\" must be an integer.");
            }
            store.conversionValue = std::get<int>(*value);
        }
        if (const ParameterValue* version = parameters.Find("version");
            version && !std::holds_alternative<std::monostate>(*version)) {
            if (!std::holds_alternative<std::string>(*version)) {
                throw ArgumentError("The version of a \"conversion value update\" must be a text.");
            }
            store.conversionValueVersion = std::get<std::string>(*version);
        }
    } else if (store.conversionValue != -1) {
        // Other events repeat the kept value, with its version under this key; -1 stands for no
        // value yet.
        parameters.Set(Keys::CONV_VALUE_VERSION, Text(store.conversionValueVersion));
        parameters.Set(Keys::CONVERSION_VALUE, store.conversionValue);
    }

    parameters.Set(Keys::PLATFORM, "android");
    parameters.Set(Keys::APP_SLUG, Text(store.appSlug));
    parameters.Set(Keys::USER_ID, Text(store.userId));
    parameters.Set(Keys::IDFA, Text(store.idfa));
    parameters.Set(EventParametersKeys::DEVICE_ID, Text(DeviceIdentifierManager::GetDeviceIdentifier()));
    parameters.Set(Keys::SESSION_ID, GetShared().sessionId);
    parameters.Set(Keys::SESSION_NB, store.nb_sessions);
    parameters.Set(Keys::SESSION_PLAY_TIME, GetSessionPlayTime());
    parameters.Set(Keys::TOTAL_PLAY_TIME, GetTotalPlayTime());
    parameters.Set(Keys::APP_VERSION, std::string(AppInfo::Version()));
    parameters.Set(Keys::APP_BUILD, AppBuild());
    parameters.Set(Keys::ANALYTICS_VERSION, std::string(AnalyticsCenterVersion::Version));
    parameters.Set(Keys::TARVALYTICS_VERSION, std::string(TarvalyticsProviderVersion::Version));
    parameters.Set(Keys::PUBSUB_VERSION, std::string(GcpPubsubSdkVersion::Version));
}

// The typed fields are set over a copy of the additional parameters, so they win where both use
// the same key. They include all of transacReservedKeys, which the event needs to keep its
// purchase name.
void TarvalyticsClient::SendTransaction(const Transaction& transaction) {
    EventParameters parameters = transaction.additionalParameters;
    parameters.Set(Keys::PROD_ID, transaction.productId);
    parameters.Set(Keys::CURR_CODE, transaction.currencyCode);
    parameters.Set(Keys::QTY, transaction.quantity);
    // Prices go out in hundredths: a unit price of 5.0 becomes 500, and with a quantity of 3 the
    // iap_total is 1500.
    parameters.Set(Keys::U_PRICE, transaction.unitPrice * 100.0);
    parameters.Set(Keys::FUNNEL_ID, transaction.purchaseFunnelId);
    parameters.Set(Keys::TRANSAC_OTHER_INFOS, TextOrNull(transaction.otherInfos));
    parameters.Set(Keys::IAP_REVENUE, transaction.unitPrice * 100.0 * transaction.quantity);
    parameters.Set(Keys::APP_BUILD, AppBuild());
    // The status gives the name, so SUCCEED becomes "succeed purchase"; the result has to match an
    // entry of transacPossibleNames.
    AnalyticsCenter::Get().SendEvent(ToLower(EnumName(transaction.status)) + " purchase", {Name()}, 0,
                                     std::move(parameters));
    SendSnapshot();
}

void TarvalyticsClient::SetUserProperty(const std::string& name, const ParameterValue& value) {
    if (!std::holds_alternative<std::monostate>(value) && !name.empty()) {
        std::string key = name;
        // A property named "country" is kept as "custom_country", so it cannot stand in for the
        // record's own country.
        if (Contains(Keys::userPropReservedKeys, name)) {
            key = "custom_" + name;
            Log::Warning(
                fmt::format("The key '{}' can't be used for an user property, it will be renamed '{}'.", name, key));
        }
        // Held in memory as text, replacing an earlier value of the same key, until
        // SaveDataStoreState writes it.
        _userProps[key] = ParameterText(value);
    }
    SendSnapshot();
}

// One id goes both into the payload and beside it, so the two always agree within a snapshot.
void TarvalyticsClient::SendSnapshot() {
    const std::string batchId = NewCompactGuid();
    SendAllUserProperties(GenerateUserPropPayload(batchId), batchId);
}

// Merges the device record, the versions and the kept properties into one flat set. The key
// last_session_date is filled from currentSessionDate, the start of the session now running.
EventParameters TarvalyticsClient::GenerateUserPropPayload(const std::string& batchId) {
    const CommonTarvalyticsDataStore& store = *GetShared().commonDataStore;
    const int totalPlayTime = GetTotalPlayTime();
    EventParameters snapshot{
        {std::string(Keys::USER_ID), Text(store.userId)},
        {std::string(Keys::APP_SLUG), Text(store.appSlug)},
        {std::string(Keys::PLATFORM), "android"},
        {std::string(Keys::IDFA), Text(store.idfa)},
        {std::string(Keys::COUNTRY), Text(store.country)},
        {std::string(Keys::COUNTRY_CODE), Text(store.countryCode)},
        {std::string(Keys::CONTINENT), Text(store.continent)},
        {std::string(Keys::REGION), Text(store.region)},
        {std::string(Keys::CITY), Text(store.city)},
        {std::string(Keys::GENDER), Text(store.gender)},
        {std::string(Keys::NB_SESSIONS), store.nb_sessions},
        {std::string(Keys::TOTAL_PLAY_TIME), totalPlayTime},
        {std::string(Keys::LAST_SESSION_DATE), Text(store.currentSessionDate)},
        {std::string(Keys::INSTALL_DATE), Text(store.installDate)},
        {std::string(Keys::APP_VERSION), std::string(AppInfo::Version())},
        {std::string(Keys::INSTALL_VERSION), Text(store.installVersion)},
        {"client_ts", GetCurrentUtcTimestampInMs()},
        {std::string(Keys::DEVICE_MODEL), Device::Model()},
        {std::string(Keys::BATCH_ID), batchId},
        {std::string(Keys::OS_VERSION), Device::OperatingSystem()},
        {std::string(Keys::ANALYTICS_VERSION), std::string(AnalyticsCenterVersion::Version)},
        {std::string(Keys::TARVALYTICS_VERSION), std::string(TarvalyticsProviderVersion::Version)},
        {std::string(Keys::PUBSUB_VERSION), std::string(GcpPubsubSdkVersion::Version)},
    };
    // A kept property never hides one of the fixed keys, which only an older storage could have given it.
    for (const auto& [key, value] : _userProps) {
        if (!snapshot.Contains(key)) snapshot.Set(key, value);
    }
    // Nulls leave only after the merge, so a fixed key with no value still keeps out a property of
    // the same name.
    snapshot.RemoveNulls();
    return snapshot;
}

// Batches

Task<> TarvalyticsClient::BatchEvents() {
    // Raised before the wait, so that events arriving meanwhile do not start timers of their own.
    _isBatching = true;
    co_await Delay(_batchInterval);
    // A flush during the wait may have emptied the list, and then nothing is left to do.
    if (!_eventsList.empty()) SendBatch(false);
}

void TarvalyticsClient::SendBatch(bool isFlushing) {
    // Takes the whole list and leaves an empty one, so an event recorded while these are being
    // sent goes into the next batch.
    std::vector<EventTuple> records = std::exchange(_eventsList, {});
    // Lowered before the sending, so that such an event starts a new timer.
    _isBatching = false;
    if (!records.empty()) {
        const std::string batchId = NewCompactGuid();
        for (EventTuple& record : records) record.parameters.Set(Keys::BATCH_ID, batchId);
        SendFinalEvents(records, batchId, isFlushing);
    }
    // A flush adds a snapshot even if the list was empty; a timed batch sends events only.
    if (isFlushing) SendSnapshot();
    SaveDataStoreState();
}

void TarvalyticsClient::FlushBatching() {
    // With no batch open there is nothing to send, but play time and properties are still saved.
    if (!_isBatching) {
        SaveDataStoreState();
        return;
    }
    if (debugLogEvents) Log::Info(fmt::format("{} - FlushBatching: sending {} events", Name(), _eventsList.size()));
    SendBatch(true);
}

void TarvalyticsClient::SaveDataStoreState() {
    // Brings the total up to date first, or the time since the last update would be missing from
    // what is kept.
    UpdatePlayTime();
    // Only whole seconds are kept: 125.9 is stored as 125, while the running total keeps its
    // fraction.
    DataCache::SetFloat(DATASTORE_TOTAL_PLAYTIME(), static_cast<float>(std::floor(_totalPlayTime)));
    DataCache::SetDictionary(DATASTORE_USER_PROP(), _userProps);
    DataCache::SetObject(COMMON_DATASTORE, GetShared().commonDataStore);
}

}  // namespace analytics
