#pragma once

#include <map>

#include "analytics/center/analytics_manager.h"
#include "analytics/center/batch_send_analytics.h"

namespace analytics {

/// Reports changes of coins or resources in batches: one for each currency name and direction, so that a spend is never
/// added into a receipt. The balance and the sum are rounded when a batch is sent.
class CurrencyReporter {
public:
    using Change = AnalyticsManager::CurrencyParams;

    void Received(const Ref<AnalyticsManager>& manager, const Change& change);
    void Spent(const Ref<AnalyticsManager>& manager, const Change& change);

private:
    void Report(const Ref<AnalyticsManager>& manager, std::string_view event, const Change& change);

    std::map<std::pair<std::string_view, std::string>, BatchSendAnalytics<Change>> _batchers;
};

}  // namespace analytics
