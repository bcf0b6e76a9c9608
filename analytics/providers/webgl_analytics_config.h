#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// Settings that the analytics configuration may list for a web build, which this game does not have.
class WebGLAnalyticsConfig : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<WebGLAnalyticsConfig>& type) {
        type.Name("Tarvex.Services.ExternalServices.Analytics.WebGLAnalyticsConfig").Base<AnalyticsConfigTemplate>();
    }

    WebGLAnalyticsConfig() { name = "WebGL"; }
};

}  // namespace analytics
