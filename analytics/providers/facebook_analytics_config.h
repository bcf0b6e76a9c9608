#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// The settings of the Facebook provider. The SDK's own are in its editor menu.
class FacebookAnalyticsConfig : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<FacebookAnalyticsConfig>& type) {
        type.Name("Tarvex.Services.ExternalServices.Analytics.FacebookAnalyticsConfig").Base<AnalyticsConfigTemplate>();
    }

    FacebookAnalyticsConfig() {
        name = "Facebook";
        linkToMenu = "Facebook/Edit Settings";
        useForGamePlay = true;
    }
};

}  // namespace analytics
