/*
 * Provides the one asset that lists a configuration template for every library type of that kind.
 * The first call of Instance loads the asset or creates it, lets SetupConfiguration rebuild the
 * list, and keeps the result in an engine slot for later calls.
 */
#include "analytics/center/analytics_provider_config.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/engine.h"

namespace analytics {
namespace {

struct ConfigState {
    Ref<AnalyticsProviderConfig> instance;
};

}  // namespace

void AnalyticsProviderConfig::Describe(Type<AnalyticsProviderConfig>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.AnalyticsProviderConfig")
        .Field("configurations", &AnalyticsProviderConfig::configurations);
}

AnalyticsProviderConfig& AnalyticsProviderConfig::Instance() {
    Ref<AnalyticsProviderConfig>& instance = Engine::Slot<ConfigState>().instance;
    if (!instance) instance = InitInstance();
    return *instance;
}

Ref<AnalyticsProviderConfig> AnalyticsProviderConfig::InitInstance() {
    auto config = Content::TryLoad<AnalyticsProviderConfig>(fmt::format("{}/{}", filePath, fileName));
    if (!config) config = Content::Create<AnalyticsProviderConfig>(std::string(fileName));
    // Needed on both paths: a created asset starts with an empty list, and a loaded one may lack
    // some types.
    config->SetupConfiguration();
    return config;
}

AnalyticsProviderConfig::Templates AnalyticsProviderConfig::GetTypesOfAnalyticsConfig() const {
    // Built apart from `configurations`, which PickTemplate still reads; SetupConfiguration
    // replaces the member when the list is complete.
    Templates templates;
    for (const TypeInfo* type : LibraryTypesOf(TypeOf<AnalyticsConfigTemplate>())) {
        templates.push_back(PickTemplate(*type));
    }
    std::ranges::stable_sort(templates, {}, [](const auto& each) -> const std::string& { return each->name; });
    return templates;
}

Ref<AnalyticsConfigTemplate> AnalyticsProviderConfig::PickTemplate(const TypeInfo& type) const {
    // The listed templates stand before the loaded ones, so a listed one wins if both have the
    // type.
    Templates candidates = configurations;
    for (const auto& loaded : Content::FindLoaded<AnalyticsConfigTemplate>()) candidates.push_back(loaded);
    for (const Ref<AnalyticsConfigTemplate>& candidate : candidates) {
        // Null entries are passed over. The type must be the very same one, so a template of a
        // derived type does not match.
        if (candidate && &candidate->GetType() == &type) return candidate;
    }
    return Ref(Content::Create(type, std::string(type.ShortName()))).As<AnalyticsConfigTemplate>();
}

}  // namespace analytics
