/*
 * Registers the stored message type and the store that holds it, in one call.
 */
#include "analytics/pubsub/register_types.h"

#include "analytics/pubsub/failed_messages_data_store.h"
#include "engine/types/type_registry.h"

namespace analytics {

void RegisterPubSubTypes(TypeRegistry& types) { types.Add<FailedMessage, FailedMessagesDataStore>(); }

}  // namespace analytics
