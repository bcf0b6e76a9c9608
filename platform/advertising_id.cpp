/*
 * Asks the Android class for the id through the bridge, with a null answer read as empty.
 */
#include "platform/advertising_id.h"

#include "platform/android.h"

namespace platform {

std::string AdvertisingId::Retrieve() {
    AndroidBridge& android = AndroidBridge::Current();
    return AsText(android.CallStatic(RETRIEVER, "getGaid", {android.CurrentActivity()}));
}

}  // namespace platform
