/*
 * Passes the user id to a static method of the Android class, wrapped first as a Java string
 * object.
 */
#include "platform/sentry_user_bridge.h"

#include "platform/android.h"

namespace platform {

void SentryUserBridge::SetUserId(const std::string& userId) {
    AndroidBridge& android = AndroidBridge::Current();
    android.CallStatic(SENTRY_USER, "setUserId", {android.New("java.lang.String", {userId})});
}

void SentryUserBridge::Clear() { AndroidBridge::Current().CallStatic(SENTRY_USER, "clear"); }

}  // namespace platform
