#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// The settings of the own analytics: how long a batch collects, and how much of what failed is kept.
class GoogleTarvalyticsConfig : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<GoogleTarvalyticsConfig>& type) {
        type.Name("Tarvex.Services.Tarvalytics.GoogleTarvalyticsConfig")
            .Base<AnalyticsConfigTemplate>()
            .Field("debugLogEvents", &GoogleTarvalyticsConfig::debugLogEvents)
            .Field("batchingIntervalInSec", &GoogleTarvalyticsConfig::batchingIntervalInSec)
            .Field("maxBatchesToKeep", &GoogleTarvalyticsConfig::maxBatchesToKeep)
            .Field("batchesToDeleteAtLimit", &GoogleTarvalyticsConfig::batchesToDeleteAtLimit);
    }

    GoogleTarvalyticsConfig() {
        name = ProvidersNaming::G_TARVALYTICS;
        useForGamePlay = true;
        useForUA = true;
    }

    /// Logs each batch and each new session.
    bool debugLogEvents = false;
    /// Seconds from a batch's first event to its sending, at most 90.
    std::uint32_t batchingIntervalInSec = 5;
    /// Failed messages kept, at most 50000.
    std::uint32_t maxBatchesToKeep = 10000;
    /// The oldest messages dropped at the limit, at most half of it.
    std::uint32_t batchesToDeleteAtLimit = 100;
};

}  // namespace analytics
