#pragma once

#include <optional>
#include <vector>

#include "analytics/pubsub/failed_message.h"

namespace analytics {

/// What did not go out, across runs. Of the user properties only the latest snapshot counts.
struct FailedMessagesDataStore {
    static void Describe(Type<FailedMessagesDataStore>& type);

    std::vector<FailedMessage> queue;
    std::optional<FailedMessage> latestUserProp;
};

}  // namespace analytics
