/*
 * Registers the providers of this folder together with the settings classes that configure them,
 * in a single call. A type left out of the list stays unknown to the registry.
 */
#include "analytics/providers/register_types.h"

#include "analytics/providers/adjust_analytics_config.h"
#include "analytics/providers/adjust_provider.h"
#include "analytics/providers/facebook_analytics.h"
#include "analytics/providers/facebook_analytics_config.h"
#include "analytics/providers/firebase_analytics_config.h"
#include "analytics/providers/game_analytics_config.h"
#include "analytics/providers/game_analytics_provider.h"
#include "analytics/providers/tenjin_analytics_config.h"
#include "analytics/providers/webgl_analytics_config.h"
#include "engine/types/type_registry.h"

namespace analytics {

void RegisterProvidersTypes(TypeRegistry& types) {
    // Firebase, Tenjin and WebGL appear with their settings alone, without a provider beside them.
    types.Add<AdjustProvider, AdjustAnalyticsConfig, FacebookAnalytics, FacebookAnalyticsConfig, GameAnalyticsProvider,
              GameAnalyticsConfig, FirebaseAnalyticsConfig, TenjinAnalyticsConfig, WebGLAnalyticsConfig>();
}

}  // namespace analytics
