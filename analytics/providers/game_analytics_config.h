#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// The settings of the GameAnalytics provider. The SDK's own are in its editor menu.
class GameAnalyticsConfig : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<GameAnalyticsConfig>& type) {
        type.Name("Tarvex.Services.ExternalServices.Analytics.GameAnalyticsConfig").Base<AnalyticsConfigTemplate>();
    }

    GameAnalyticsConfig() {
        name = "GameAnalytics";
        linkToMenu = "Window/GameAnalytics/Select Settings";
        useForGamePlay = true;
    }
};

}  // namespace analytics
