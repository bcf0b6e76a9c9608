/*
 * Gathers currency changes in one batcher for each pair of event key and currency name, and sends
 * every batch as a single event.
 */
#include "analytics/center/currency_reporter.h"

#include <cmath>

namespace analytics {

void CurrencyReporter::Received(const Ref<AnalyticsManager>& manager, const Change& change) {
    Report(manager, AnalyticsManager::CURRENCY_RECEIVE_EVENT, change);
}

void CurrencyReporter::Spent(const Ref<AnalyticsManager>& manager, const Change& change) {
    Report(manager, AnalyticsManager::CURRENCY_SPEND_EVENT, change);
}

void CurrencyReporter::Report(const Ref<AnalyticsManager>& manager, std::string_view event, const Change& change) {
    // Runs after this call has returned, so it holds its own reference to the manager. The batch
    // is taken by value because it is rounded here; by default nearbyint takes halves to the even
    // number, so 2.5 becomes 2.
    _batchers[{event, change.currency_name}].Append(change, [manager, event](Change batch) {
        batch.currency_balance = std::nearbyint(batch.currency_balance);
        batch.currency_value = std::nearbyint(batch.currency_value);
        if (manager) manager->SendEvent(event, batch);
    });
}

}  // namespace analytics
