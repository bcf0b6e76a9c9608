/*
 * Turns the bridge's answers into plain types, and gives the desktop a bridge that answers from a
 * fixed table. An object there is no more than its class name, so the handle that one call returns
 * is the key under which the next call is looked up. A call that the table lacks throws
 * `AndroidError`, as does an answer of the wrong kind.
 */
#include "platform/android.h"

#include <fmt/format.h>

#include "platform/installed.h"

namespace platform {
namespace {

constexpr const char* ACTIVITY = "android.app.Activity";
constexpr const char* LOOPER = "android.os.Looper";
constexpr const char* THREAD = "java.lang.Thread";
constexpr const char* CRASH_HANDLER = "java.lang.Thread$UncaughtExceptionHandler";

using Implementation = Installed<AndroidBridge, DesktopAndroidBridge>;

// The reference points into `value`, so it is good only while `value` lives; the callers below
// copy it out at once.
template <class T>
const T& As(const AndroidValue& value, std::string_view kind) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw AndroidError(fmt::format("The Android side did not answer with {}", kind));
}

// Static and instance calls share this lookup, and arguments play no part in it. For example,
// `getMainLooper` answers with an object named `LOOPER`, under which `getThread` is then found. An
// answer of `{}` is null.
AndroidValue DesktopAnswer(std::string_view className, std::string_view method) {
    struct KnownCall {
        std::string_view className;
        std::string_view method;
        AndroidValue answer;
    };
    const KnownCall calls[] = {
        {ACTIVITY, "getApplicationContext", AndroidObject{"android.content.Context"}},
        {LOOPER, "getMainLooper", AndroidObject{LOOPER}},
        {LOOPER, "getThread", AndroidObject{THREAD}},
        {THREAD, "getUncaughtExceptionHandler", AndroidObject{CRASH_HANDLER}},
        {CRASH_HANDLER, "uncaughtException", {}},
        {"com.tarvex.canopenurl.CanOpenURL", "IsPackageInstalled", false},
        {"com.tarvex.canopenurl.CanOpenURL", "GetPackageVersion", {}},
        {"com.tarvex.idfanative.IdfaRetriever", "getGaid", {}},
        {"com.tarvex.sentrybridge.SentryUser", "setUserId", {}},
        {"com.tarvex.sentrybridge.SentryUser", "clear", {}},
    };
    for (const KnownCall& call : calls) {
        if (call.className == className && call.method == method) return call.answer;
    }
    throw AndroidError(fmt::format("There is no {}.{} on a desktop", className, method));
}

}  // namespace

bool AsBool(const AndroidValue& value) { return As<bool>(value, "a bool"); }
AndroidObject AsObject(const AndroidValue& value) { return As<AndroidObject>(value, "an object"); }

// Null is tested first, since `As` would throw on it: the desktop's null answer to `getGaid` comes
// out as an empty text.
std::string AsText(const AndroidValue& value) {
    return std::holds_alternative<std::monostate>(value) ? std::string() : As<std::string>(value, "a text");
}

AndroidBridge& AndroidBridge::Current() { return Implementation::Current(); }

void AndroidBridge::Install(std::shared_ptr<AndroidBridge> bridge) {
    Implementation::Install(std::move(bridge), "bridge");
}

AndroidObject DesktopAndroidBridge::CurrentActivity() { return {ACTIVITY}; }

// The handle has no `native`, so two objects made here of one class compare equal.
AndroidObject DesktopAndroidBridge::New(std::string_view className, const AndroidArguments&) {
    if (className != "java.lang.String" && className != "java.lang.Exception") {
        throw AndroidError(fmt::format("There is no {} on a desktop", className));
    }
    return {std::string(className)};
}

AndroidValue DesktopAndroidBridge::Call(const AndroidObject& object, std::string_view method, const AndroidArguments&) {
    return DesktopAnswer(object.className, method);
}

AndroidValue DesktopAndroidBridge::CallStatic(std::string_view className, std::string_view method,
                                              const AndroidArguments&) {
    return DesktopAnswer(className, method);
}

}  // namespace platform
