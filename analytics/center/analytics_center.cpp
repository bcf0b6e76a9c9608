/*
 * Creates the providers, starts those that are configured, and routes events, user properties and
 * purchases to them by name. `Init` creates, then starts the providers, and only then sets
 * `_isInit`, which opens the first gate, `_analyticsInitAwaiter`. A call that passes it goes
 * through `DeliverToEach` or `SendSucceedTransaction` to a second gate, the provider's own queue
 * in `_initDict`. Provider objects are looked up only after the first gate, so a call made before
 * `Init` can still reach them.
 */
#include "analytics/center/analytics_center.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/center/analytics_provider_config.h"
#include "analytics/center/event_parameters_keys.h"
#include "core/services/services_manager.h"
#include "core/services/shared_data.h"
#include "core/services/tarvexer_checker.h"
#include "core/toolkit/vessor_log.h"

namespace analytics {
namespace {

constexpr double CENTER_POLL_SECONDS = 0.2;
constexpr double PROVIDER_POLL_SECONDS = 0.05;
constexpr VessorLog::LogSource TAG = VessorLog::LogSource::Analytics;

// `std::invoke` lets callers pass either a pointer to a `bool` member or a lambda. The
// configuration is read afresh on each call.
template <class Predicate>
AnalyticsCenter::ProviderNames NamesWhere(Predicate wanted) {
    AnalyticsCenter::ProviderNames names;
    for (const Ref<AnalyticsConfigTemplate>& config : AnalyticsProviderConfig::Instance().configurations) {
        if (std::invoke(wanted, *config)) names.push_back(config->name);
    }
    return names;
}

}  // namespace

void AnalyticsCenter::Describe(Type<AnalyticsCenter>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.AnalyticsCenter").Base<IService>();
}

// A center that is gone counts as ready, so that whoever waits on it is let go and not kept
// polling.
AnalyticsCenter::AnalyticsCenter()
    : _analyticsInitAwaiter([self = Ref(this)] { return !self || self->_isInit; }, CENTER_POLL_SECONDS) {}

AnalyticsCenter& AnalyticsCenter::Get() {
    const Ref<ServicesManager> manager = ServicesManager::Instance();
    if (!manager) throw InvalidOperationError("There is no services manager to ask for the analytics center.");
    const Ref<AnalyticsCenter> center = manager->GetService<AnalyticsCenter>();
    if (!center) throw InvalidOperationError("The analytics center is not among the services.");
    return *center;
}

ServiceStatus AnalyticsCenter::Init() {
    // Throws when two providers share a name; at a first start `_isInit` then stays false and held
    // calls go on waiting.
    DefineProviders();
    InitProviders();
    _isInit = true;
    if (DeviceIdentifierManager::CanUseDeviceIdentifier()) {
        SetUserProperty(std::string(EventParametersKeys::DEVICE_ID),
                        TextOrNull(DeviceIdentifierManager::GetDeviceIdentifier()), GetGamePlayProviders());
    }
    return ServiceStatus::SUCCESS;
}

void AnalyticsCenter::Reset() {
    _isInit = false;
    _providers.clear();
    // These queues belong to the providers just dropped, so both are cleared together, and the
    // objects made by the next `Init` get queues of their own.
    _initDict.clear();
    lastModeNameStarted.reset();
    lastLevelStarted = -1;
    lastOpenedMenuName.clear();
}

void AnalyticsCenter::DefineProviders() {
    _providers = GetProvidersInstances();
    // At a first `Init` this comes before `_isInit` is set, so the property waits at the first
    // gate until `InitProviders` has run.
    SetUserProperty("is Tarvexer", TarvexerChecker::IsTarvexer(""), GetGamePlayProviders());
}

std::vector<AnalyticsCenter::Provider> AnalyticsCenter::GetProvidersInstances() {
    std::vector<Provider> providers;
    for (const TypeInfo* type : LibraryTypesOf(TypeOf<IAnalyticsProvider>())) {
        const auto made = std::static_pointer_cast<IAnalyticsProvider>(std::shared_ptr<Object>(type->CreateObject()));
        // `FindProvider` takes the first match, so a second provider of the same name could not be
        // reached.
        if (std::ranges::find(providers, made->Name(), &IAnalyticsProvider::Name) != providers.end()) {
            throw InvalidOperationError("Two analytics providers are named " + made->Name());
        }
        providers.push_back(made);
    }
    return providers;
}

void AnalyticsCenter::InitProviders() {
    const AnalyticsProviderConfig::Templates& templates = AnalyticsProviderConfig::Instance().configurations;
    for (const Provider& provider : _providers) {
        const auto config = std::ranges::find_if(
            templates, [&](const auto& each) { return EqualsIgnoringCase(each->name, provider->Name()); });
        // A provider without a configuration stays in the list but is not started.
        if (config == templates.end()) continue;
        try {
            provider->SetUserConsent(true);
            provider->Init(*config);
        } catch (...) {
            // One provider's failure does not keep the rest from being started.
            LogCurrentException(provider->Name());
        }
    }
}

AnalyticsCenter::Provider AnalyticsCenter::FindProvider(std::string_view name) const {
    // The comparison is exact, while `InitProviders` ignores case: a name in a call must be
    // spelled as the provider spells it.
    const auto found = std::ranges::find(_providers, name, &IAnalyticsProvider::Name);
    return found == _providers.end() ? nullptr : *found;
}

AnalyticsCenter::ProviderNames AnalyticsCenter::GetGamePlayProviders() {
    return NamesWhere(&AnalyticsConfigTemplate::useForGamePlay);
}

AnalyticsCenter::ProviderNames AnalyticsCenter::GetGamePlayProviders(std::string_view without) {
    return NamesWhere([&](const auto& config) { return config.useForGamePlay && config.name != without; });
}

AnalyticsCenter::ProviderNames AnalyticsCenter::GetUAProviders() {
    return NamesWhere(&AnalyticsConfigTemplate::useForUA);
}

AnalyticsCenter::ProviderNames AnalyticsCenter::GetAllProviders() {
    return NamesWhere([](const auto&) { return true; });
}

void AnalyticsCenter::RegisterProvidersInitCallBack(std::string_view providerName, Callback<> callback) {
    if (!_isInit) return;
    if (const Provider provider = FindProvider(providerName)) {
        provider->RegisterInitializationCallBack(std::move(callback));
    } else {
        VessorLog::LogWarning(
            fmt::format("The provider '{}' you registered a CallBack for can't be found", providerName));
    }
}

Task<> AnalyticsCenter::WaitForAllInits() {
    co_await _analyticsInitAwaiter.Pass();
    // A copy, because `Reset` may clear `_providers` while the loop is suspended; it also keeps
    // the providers alive.
    const std::vector<Provider> providers = _providers;
    for (const Provider& provider : providers) co_await WaitForInitOf(provider);
}

void AnalyticsCenter::SendGamePlayEvent(std::string key, float value, EventParameters parameters) {
    SendEvent(std::move(key), GetGamePlayProviders(), value, std::move(parameters));
}

void AnalyticsCenter::SendUAEvent(std::string key, float value, EventParameters parameters) {
    SendEvent(std::move(key), GetUAProviders(), value, std::move(parameters));
}

void AnalyticsCenter::SendEvent(std::string key, ProviderNames providers, float value, EventParameters parameters) {
    // Only a warning: the event goes on, and `CompleteSendingEvent` drops it.
    if (providers.empty()) {
        VessorLog::LogWarning(TAG, "No providers defined for event with key '" + key + "', not sending anything!");
    }
    // Changes `key` and `parameters` in place, so it has to come before they are moved on.
    if (!NormalizeEvent(key, parameters, Time::Wall())) return;
    CompleteSendingEvent(std::move(key), std::move(providers), value, std::move(parameters));
}

// Takes its arguments by value, because the coroutine may resume after the caller's own are gone.
Task<> AnalyticsCenter::CompleteSendingEvent(std::string key, ProviderNames providers, float value,
                                             EventParameters parameters) {
    co_await _analyticsInitAwaiter.Pass();
    if (providers.empty()) {
        VessorLog::LogWarning("Event " + key + " couldn't be sent because no provider was given.");
        co_return;
    }
    VessorLog::Log(TAG, fmt::format("Sending Event '{}: {}\nParams:\n{}'", key, ToText(value), parameters.ToString()));
    // Each delivery may be suspended on its own and outlast this coroutine, so the lambda holds
    // copies and not references.
    DeliverToEach(providers, [=](IAnalyticsProvider& provider) { provider.SendEvent(key, value, parameters); });
}

Task<> AnalyticsCenter::SetUserProperty(std::string key, ParameterValue value, ProviderNames providers) {
    if (providers.empty()) {
        // The default is chosen before the wait, from the configuration as it is at the time of
        // the call.
        providers = GetGamePlayProviders();
        VessorLog::LogWarning(TAG, fmt::format("UserProperty {}:{} was set to an empty list of providers. It has been "
                                               "sent to gameplay providers by default.",
                                               key, ParameterText(value)));
    }
    co_await _analyticsInitAwaiter.Pass();
    DeliverToEach(providers, [=](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

Task<> AnalyticsCenter::SendTransaction(Transaction transaction) {
    co_await _analyticsInitAwaiter.Pass();
    if (transaction.status == PURCHASE_STATUS::SUCCEED) {
        co_await SendSucceedTransaction(transaction);
    } else {
        SendOtherTransaction(transaction);
    }
}

// Waits for each provider in turn, so one that is slow to get ready holds back those after it,
// unlike `DeliverToEach`.
Task<> AnalyticsCenter::SendSucceedTransaction(Transaction transaction) {
    const ProviderNames names = GetAllProviders();
    for (const std::string& name : names) {
        const Provider provider = FindProvider(name);
        if (!provider) continue;
        co_await WaitForInitOf(provider);
        provider->SendTransaction(transaction);
    }
}

void AnalyticsCenter::SendOtherTransaction(const Transaction& transaction) {
    ProviderNames own, others;
    // "GoogleTarvalytics" contains the marker and goes to `own`, which gets the transaction
    // itself; "Amplitude" does not and goes to `others`, which get an event.
    for (const std::string& name : GetGamePlayProviders()) {
        (name.find("Tarvalytics") == std::string::npos ? others : own).push_back(name);
    }
    // Captured by value, since a delivery may outlast the caller's transaction.
    DeliverToEach(own, [transaction](IAnalyticsProvider& provider) { provider.SendTransaction(transaction); });

    EventParameters parameters = transaction.additionalParameters;
    parameters.Set("product_id", transaction.productId);
    parameters.Set("quantity", transaction.quantity);
    parameters.Set("unit_price", transaction.unitPrice);
    parameters.Set("purchaseFunnelId", transaction.purchaseFunnelId);
    parameters.Set("otherInfos", TextOrNull(transaction.otherInfos));
    // The limit on parameters applies here too: 59 additional ones with other keys and the five
    // above make 64 and pass, while 60 make 65 and the event is dropped.
    SendEvent("purchase_" + EnumName(transaction.status), std::move(others), 1, std::move(parameters));
}

// Starts a separate delivery for each name, so a provider that is not ready does not hold up the
// others. A name without a provider is passed over silently.
void AnalyticsCenter::DeliverToEach(const ProviderNames& providers, const Call& call) {
    for (const std::string& name : providers) {
        // Nobody looks at the task, so its fault is logged and goes no further.
        if (Provider provider = FindProvider(name)) Deliver(std::move(provider), call);
    }
}

// Both parameters are copies that live in the coroutine, so the provider survives a `Reset` during
// the wait.
Task<> AnalyticsCenter::Deliver(Provider provider, Call call) {
    co_await WaitForInitOf(provider);
    call(*provider);
}

Promise<> AnalyticsCenter::WaitForInitOf(const Provider& provider) {
    const auto isReady = [provider] { return provider->IsReady(); };
    // `try_emplace` makes a queue only when the provider has none yet; later calls join that same
    // queue, which is what keeps them in order. The predicate's own shared pointer keeps the
    // provider alive while it is polled.
    return _initDict.try_emplace(provider.get(), isReady, PROVIDER_POLL_SECONDS).first->second.Pass();
}

}  // namespace analytics
