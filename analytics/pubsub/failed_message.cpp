/*
 * Lists which fields of an unsent publish are stored, and stamps a new one with its time.
 */
#include "analytics/pubsub/failed_message.h"

#include "core/storage/data_cache.h"
#include "engine/types/type.h"

namespace analytics {

void FailedMessage::Describe(Type<FailedMessage>& type) {
    // localId and inFlight are left out: GetDataStore numbers loaded messages afresh for each run.
    type.Name("Tarvex.Services.PubSub.FailedMessage")
        .Field("endPoint", &FailedMessage::endPoint)
        .Field("dataString", &FailedMessage::dataString)
        .Field("batchId", &FailedMessage::batchId)
        .Field("ownRetryCount", &FailedMessage::ownRetryCount)
        .Field("queueRetryCount", &FailedMessage::queueRetryCount)
        .Field("creationTs", &FailedMessage::creationTs);
}

// Milliseconds become whole seconds, so 5999 gives 5; DeleteOldestItemsIfNeeded sorts by this.
FailedMessage::FailedMessage(std::string endPoint, std::string dataString, std::string batchId)
    : endPoint(std::move(endPoint)),
      dataString(std::move(dataString)),
      batchId(std::move(batchId)),
      creationTs(static_cast<int>(DataCache::GetTimeStamp() / 1000)) {}

}  // namespace analytics
