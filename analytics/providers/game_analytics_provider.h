#pragma once

#include "analytics/center/analytics_provider.h"

namespace analytics {

/// Sends design events and succeeded Google Play purchases to the GameAnalytics SDK. It is ready from the start.
class GameAnalyticsProvider : public IAnalyticsProvider {
public:
    static void Describe(Type<GameAnalyticsProvider>& type);

    GameAnalyticsProvider() : IAnalyticsProvider("GameAnalytics") {}

    bool IsReady() const override { return true; }
    void Init(const Ref<AnalyticsConfigTemplate>& config) override;
    /// The amount in hundredths of the currency, with the receipt and signature that the extra parameters carry.
    void SendTransaction(const Transaction& transaction) override;
    /// Only the key and the value: the SDK takes no parameters.
    void SendEvent(const std::string& key, float value, EventParameters parameters) override;
};

}  // namespace analytics
