/*
 * Searches the type registry for the concrete library types of a given base, and describes the
 * fields that provider settings have in common. The analytics center discovers its providers
 * through the search.
 */
#include "analytics/center/analytics_config_template.h"

#include "engine/engine.h"
#include "engine/types/type_registry.h"

namespace analytics {

std::vector<const TypeInfo*> LibraryTypesOf(const TypeInfo& base) {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : Engine::Current().Types().All()) {
        // The prefix is tested with its case on the registered name, not on the C++ one. Abstract
        // types are left out because the center creates an object of each type it gets.
        if (type->name.starts_with("Tarvex") && !type->IsAbstract() && type->IsA(base)) types.push_back(type);
    }
    return types;
}

void AnalyticsConfigTemplate::Describe(Type<AnalyticsConfigTemplate>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.AnalyticsConfigTemplate")
        .Field("name", &AnalyticsConfigTemplate::name)
        .Field("linkToMenu", &AnalyticsConfigTemplate::linkToMenu)
        .Field("useForGamePlay", &AnalyticsConfigTemplate::useForGamePlay)
        .Field("useForUA", &AnalyticsConfigTemplate::useForUA);
}

}  // namespace analytics
