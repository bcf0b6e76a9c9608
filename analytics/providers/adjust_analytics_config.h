#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// The settings of the Adjust provider. It gets neither gameplay nor acquisition events unless a designer says so.
class AdjustAnalyticsConfig : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<AdjustAnalyticsConfig>& type) {
        type.Name("Tarvex.Services.ExternalServices.Analytics.AdjustAnalyticsConfig")
            .Base<AnalyticsConfigTemplate>()
            .Field("ForProduction", &AdjustAnalyticsConfig::ForProduction)
            .Field("AdjustAppTokenIOS", &AdjustAnalyticsConfig::AdjustAppTokenIOS)
            .Field("AdjustIAPEventTokenIOS", &AdjustAnalyticsConfig::AdjustIAPEventTokenIOS)
            .Field("AdjustAppTokenAndroid", &AdjustAnalyticsConfig::AdjustAppTokenAndroid)
            .Field("AdjustIAPEventTokenAndroid", &AdjustAnalyticsConfig::AdjustIAPEventTokenAndroid);
    }

    AdjustAnalyticsConfig() { name = "Adjust"; }

    /// Production when set, else the sandbox.
    bool ForProduction = false;
    /// Carried for an iOS build, which this game does not have.
    std::string AdjustAppTokenIOS;
    std::string AdjustIAPEventTokenIOS;
    /// Given to the SDK at its start.
    std::string AdjustAppTokenAndroid;
    /// The token of every purchase event.
    std::string AdjustIAPEventTokenAndroid;
};

}  // namespace analytics
