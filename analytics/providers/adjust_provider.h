#pragma once

#include "analytics/center/analytics_provider.h"

namespace analytics {

/// Hands purchases to the Adjust SDK, and tells it which of our users the device belongs to. It takes no events.
class AdjustProvider : public IAnalyticsProvider {
public:
    static void Describe(Type<AdjustProvider>& type);

    AdjustProvider() : IAnalyticsProvider("Adjust") {}

    bool IsReady() const override;
    void Init(const Ref<AnalyticsConfigTemplate>& config) override;
    /// Whatever its step.
    void SendTransaction(const Transaction& transaction) override;
    void SendEvent(const std::string&, float, EventParameters) override {}
};

}  // namespace analytics
