#pragma once

#include "analytics/center/analytics_provider.h"

namespace analytics {

/// Logs events and succeeded purchases to the Facebook SDK, which it starts through the game's Facebook wrapper.
class FacebookAnalytics : public IAnalyticsProvider {
public:
    static void Describe(Type<FacebookAnalytics>& type);

    FacebookAnalytics() : IAnalyticsProvider("Facebook") {}

    /// Once the SDK has finished starting.
    bool IsReady() const override;
    void Init(const Ref<AnalyticsConfigTemplate>& config) override;
    /// The amount is the unit price, whatever the quantity. Extra parameters never replace the fixed ones.
    void SendTransaction(const Transaction& transaction) override;
    void SendEvent(const std::string& key, float value, EventParameters parameters) override;
};

}  // namespace analytics
