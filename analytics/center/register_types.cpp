/*
 * Adds the center's types to the given TypeRegistry in one call, among them
 * GamePerformanceTracker::Updater, the component that the tracker attaches to its scene object.
 */
#include "analytics/center/register_types.h"

#include "analytics/center/analytics_center.h"
#include "analytics/center/analytics_manager.h"
#include "analytics/center/analytics_provider_config.h"
#include "analytics/center/editor_analytics_provider_configuration.h"
#include "analytics/center/game_performance_tracker.h"
#include "engine/types/type_registry.h"

namespace analytics {

void RegisterCenterTypes(TypeRegistry& types) {
    types.Add<AnalyticsCenter, IAnalyticsProvider, AnalyticsConfigTemplate, AnalyticsProviderConfig,
              EditorAnalyticsProviderConfiguration, AnalyticsManager, GamePerformanceTracker::Updater>();
}

}  // namespace analytics
