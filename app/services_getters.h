#pragma once

#include "analytics/attribution/attribution_manager.h"
#include "analytics/attribution/idfa_manager.h"
#include "analytics/center/analytics_center.h"
#include "analytics/location/device_location_manager.h"
#include "core/services/services_manager.h"
#include "gameplay/flow/game_flow.h"

namespace app {

using engine::Ref;

/// How the game reaches the services of this build. Each getter asks the manager on its first call and keeps the
/// answer for the run; it asks again only while what it keeps is gone, as the flow is once its scene is destroyed.
/// The analytics facade stands below this layer, and asks the manager itself, with the same result.
class ServicesManagerGettersGenerated {
public:
    static Ref<gameplay::GameFlow> GetGameFlow(const core::ServicesManager& manager);
    static Ref<analytics::AnalyticsCenter> GetAnalyticsCenter(const core::ServicesManager& manager);
    static Ref<analytics::IdfaManager> GetIdfaManager(const core::ServicesManager& manager);
    static Ref<analytics::DeviceLocationManager> GetDeviceLocationManager(const core::ServicesManager& manager);
    static Ref<analytics::AttributionManager> GetAttributionManager(const core::ServicesManager& manager);
};

}  // namespace app
