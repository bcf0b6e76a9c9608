/*
 * Sends a "show popup" event through the AnalyticsCenter, with the name and location as its
 * parameters.
 */
#include "analytics/center/popup_events.h"

#include "analytics/center/analytics_center.h"

namespace analytics {

void PopupEvents::ShowPopup(const std::string& name, const std::string& location) {
    AnalyticsCenter::Get().SendGamePlayEvent("show popup", 1, {{"popup", name}, {"location", location}});
}

}  // namespace analytics
