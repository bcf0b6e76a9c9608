#pragma once

#include <vector>

#include "analytics/center/analytics_config_template.h"

namespace analytics {

/// One template of every kind, in order of name. Those that the content does not list have their defaults.
class AnalyticsProviderConfig : public DataAsset {
public:
    using Templates = std::vector<Ref<AnalyticsConfigTemplate>>;

    static constexpr std::string_view filePath = "Analytics";
    static constexpr std::string_view fileName = "AnalyticsConfig";

    static void Describe(Type<AnalyticsProviderConfig>& type);

    static AnalyticsProviderConfig& Instance();
    void SetupConfiguration() { configurations = GetTypesOfAnalyticsConfig(); }
    Templates GetTypesOfAnalyticsConfig() const;

    Templates configurations;

private:
    static Ref<AnalyticsProviderConfig> InitInstance();
    Ref<AnalyticsConfigTemplate> PickTemplate(const TypeInfo& type) const;
};

}  // namespace analytics
