/*
 * Walks through the bridge from the main looper to its thread and on to that thread's handler,
 * each answer being the object of the next call, then hands the handler a newly made exception.
 */
#include "platform/app_crasher.h"

#include "engine/system/log.h"
#include "platform/android.h"

namespace platform {

int AppCrasher::CrashApp() {
    Log::Info("[Sentry] Crashing android device");
    AndroidBridge& android = AndroidBridge::Current();
    const AndroidObject message = android.New("java.lang.String", {std::string("This is a test crash, ignore.")});
    const AndroidObject exception = android.New("java.lang.Exception", {message});
    const AndroidObject looper = AsObject(android.CallStatic("android.os.Looper", "getMainLooper"));
    const AndroidObject thread = AsObject(android.Call(looper, "getThread"));
    // A null handler throws `AndroidError` here, before anything is called on it.
    const AndroidObject handler = AsObject(android.Call(thread, "getUncaughtExceptionHandler"));
    android.Call(handler, "uncaughtException", {thread, exception});
    return 0;
}

}  // namespace platform
