#pragma once

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// The template of a provider that only tools have. It sends nothing anywhere, and keeps a provider list from being
/// empty, of which the center would warn.
class EditorAnalyticsProviderConfiguration : public AnalyticsConfigTemplate {
public:
    static void Describe(Type<EditorAnalyticsProviderConfiguration>& type) {
        type.Name("Tarvex.Services.ExternalServices.Analytics.EditorAnalyticsProviderConfiguration")
            .Base<AnalyticsConfigTemplate>();
    }

    EditorAnalyticsProviderConfiguration() { name = ProvidersNaming::LUDEXEDITOR; }

    void SetUA(bool use) { useForUA = use; }
    void SetGamePlay(bool use) { useForGamePlay = use; }
};

}  // namespace analytics
