#pragma once

#include "analytics/center/analytics_config_template.h"
#include "analytics/center/transaction.h"
#include "engine/scene/event.h"

namespace analytics {

/// One destination of analytics. The center makes one of every class that is registered under a name that begins with
/// "Tarvex" and with `.Base<IAnalyticsProvider>()`, and sends it nothing until it `IsReady`.
class IAnalyticsProvider : public Object {
public:
    static void Describe(Type<IAnalyticsProvider>& type);

    /// Equal to the `name` of its template.
    const std::string& Name() const final { return _name; }
    virtual bool IsReady() const = 0;

    /// By convention it keeps `config` with `KeepConfiguration`, and ends with `FlushInitCallBacks`.
    virtual void Init(const Ref<AnalyticsConfigTemplate>& config) = 0;
    virtual void SendTransaction(const Transaction& transaction) = 0;
    virtual void SendEvent(const std::string& key, float value, EventParameters parameters) = 0;
    virtual void SetUserConsent(bool /*consent*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const ParameterValue& /*value*/) {}
    virtual void SaveUserProperties() {}
    virtual void WarningAboutNullConfig() const;

    /// Runs the action at once when ready; otherwise at every later flush.
    void RegisterInitializationCallBack(Callback<> action);
    void FlushInitCallBacks() const;

protected:
    explicit IAnalyticsProvider(std::string_view name) : _name(name) {}

    /// Keeps the configuration for `Init`; without one it warns and gives false.
    bool KeepConfiguration(const Ref<AnalyticsConfigTemplate>& config);

    Ref<AnalyticsConfigTemplate> configuration;

private:
    std::string _name;
    Event<> initCallBacks;
};

}  // namespace analytics
