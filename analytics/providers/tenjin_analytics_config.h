#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// Settings that the analytics configuration may list for Tenjin, which has no provider in this game.
class TenjinAnalyticsConfig : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<TenjinAnalyticsConfig>& type) {
        type.Name("Tarvex.Services.ExternalServices.Analytics.TenjinAnalyticsConfig").Base<AnalyticsConfigTemplate>();
    }

    TenjinAnalyticsConfig() { name = "Tenjin"; }
};

}  // namespace analytics
