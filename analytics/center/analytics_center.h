#pragma once

#include <map>

#include "analytics/center/analytics_provider.h"
#include "analytics/center/provider_init_queue.h"
#include "core/services/service.h"
#include "engine/system/time.h"

namespace analytics {

struct AnalyticsCenterVersion {
    static constexpr std::string_view Version = "2.2.5";
};

/// The hub between everything that reports and the providers. A call is held, in order, until the center and then each
/// provider is ready. It never waits for its delivery, and a provider's failure is only logged. Main thread only.
class AnalyticsCenter : public Object, public IService {
public:
    /// One that no provider has is skipped.
    using ProviderNames = std::vector<std::string>;

    /// An event to which its sender gave more is dropped.
    static constexpr std::size_t MAX_PARAMETERS = 64;

    static void Describe(Type<AnalyticsCenter>& type);

    AnalyticsCenter();

    /// The service. Throws `InvalidOperationError` when it or the services manager is missing.
    static AnalyticsCenter& Get();

    ServiceStatus Init() override;
    /// Calls that are held stay so.
    void Reset() override;

    /// An event is normalised and stamped now, however long it is held.
    void SendEvent(std::string key, ProviderNames providers, float value = 1, EventParameters parameters = {});
    void SendGamePlayEvent(std::string key, float value = 1, EventParameters parameters = {});
    void SendUAEvent(std::string key, float value = 1, EventParameters parameters = {});

    /// Without providers it goes to those for gameplay, with a warning.
    Task<> SetUserProperty(std::string key, ParameterValue value, ProviderNames providers);
    /// A succeeded purchase goes to every provider, one after another, and stops at one that throws. Any other step
    /// goes to our own gameplay providers as it is, and to the other gameplay providers as an event.
    Task<> SendTransaction(Transaction transaction);

    // From the configuration, in order of name.
    static ProviderNames GetGamePlayProviders();
    static ProviderNames GetGamePlayProviders(std::string_view without);
    static ProviderNames GetUAProviders();
    static ProviderNames GetAllProviders();

    /// Does nothing before `Init`.
    void RegisterProvidersInitCallBack(std::string_view providerName, Callback<> callback);
    /// Ends when the center and all its providers are ready.
    Task<> WaitForAllInits();

    /// Harmonises the name and the keys, moves reserved keys aside, and adds the stamps. False, with a warning and
    /// nothing changed, for more than `MAX_PARAMETERS`.
    bool NormalizeEvent(std::string& eventName, EventParameters& parameters, WallTime currentUtcDate) const;
    /// In lower case, with blanks for underscores; none if it is so already.
    static std::optional<std::string> HarmonizeString(std::string_view str);

    // Every event is stamped with those that are set.
    std::optional<std::string> lastModeNameStarted;
    int lastLevelStarted = -1;
    std::string lastOpenedMenuName;

private:
    /// Shared with the calls that wait for it, which may outlast a `Reset`.
    using Provider = std::shared_ptr<IAnalyticsProvider>;
    using Call = std::function<void(IAnalyticsProvider&)>;

    void DefineProviders();
    void InitProviders();
    static std::vector<Provider> GetProvidersInstances();
    Provider FindProvider(std::string_view name) const;

    Task<> CompleteSendingEvent(std::string key, ProviderNames providers, float value, EventParameters parameters);
    Task<> SendSucceedTransaction(Transaction transaction);
    void SendOtherTransaction(const Transaction& transaction);
    void DeliverToEach(const ProviderNames& providers, const Call& call);
    Task<> Deliver(Provider provider, Call call);
    Promise<> WaitForInitOf(const Provider& provider);

    void AddingMandatoryInfosToParams(EventParameters& parameters, WallTime currentUtcDate) const;
    static void IncrementEventOccurence(std::string_view eventName, EventParameters& parameters);

    ProviderInitQueue _analyticsInitAwaiter;
    std::map<Ref<IAnalyticsProvider>, ProviderInitQueue> _initDict;
    /// In order of discovery.
    std::vector<Provider> _providers;
    bool _isInit = false;
};

}  // namespace analytics
