/*
 * Runs an action once, BATCH_SEND_INTERVAL after the call, without holding up the caller.
 */
#include "analytics/center/batch_send_analytics.h"

#include "core/toolkit/sequence.h"

namespace analytics {

void AfterBatchInterval(std::function<void()> action) {
    Sequence::Create().AddDelay(BATCH_SEND_INTERVAL).AddAction(std::move(action)).Run();
}

}  // namespace analytics
