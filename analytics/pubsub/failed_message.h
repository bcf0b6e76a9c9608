#pragma once

#include <cstdint>
#include <string>

#include "analytics/layer.h"

namespace analytics {

/// One publish that did not go out, kept to be sent again.
struct FailedMessage {
    static void Describe(Type<FailedMessage>& type);

    FailedMessage() = default;
    /// Made now, having failed once.
    FailedMessage(std::string endPoint, std::string dataString, std::string batchId);

    /// Any of the texts is missing.
    bool IsEmpty() const { return endPoint.empty() || dataString.empty() || batchId.empty(); }

    std::string endPoint;
    /// The body exactly as it is posted.
    std::string dataString;
    std::string batchId;
    /// Failed sends of this message.
    int ownRetryCount = 1;
    /// Failed replays that happened while it was queued.
    int queueRetryCount = 0;
    /// Unix seconds.
    int creationTs = 0;

    // Not kept: which message this is in this run, and whether it is being sent again right now.
    std::uint64_t localId = 0;
    bool inFlight = false;
};

}  // namespace analytics
