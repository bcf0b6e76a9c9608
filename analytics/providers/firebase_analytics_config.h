#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// Settings that the analytics configuration may list for Firebase, which has no provider in this game.
class FirebaseAnalyticsConfig : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<FirebaseAnalyticsConfig>& type) {
        type.Name("Tarvex.Services.ExternalServices.Analytics.FirebaseAnalyticsConfig").Base<AnalyticsConfigTemplate>();
    }

    FirebaseAnalyticsConfig() { name = "Firebase"; }
};

}  // namespace analytics
