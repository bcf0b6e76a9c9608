/*
 * Names the two members that PubSubWrapper saves and loads through DataCache under one key, the
 * queue and latestUserProp.
 */
#include "analytics/pubsub/failed_messages_data_store.h"

#include "engine/types/type.h"

namespace analytics {

void FailedMessagesDataStore::Describe(Type<FailedMessagesDataStore>& type) {
    type.Name("Tarvex.Services.PubSub.FailedMessagesDataStore")
        .Field("queue", &FailedMessagesDataStore::queue)
        .Field("latestUserProp", &FailedMessagesDataStore::latestUserProp);
}

}  // namespace analytics
