/*
 * Puts questions about installed packages to a static method of an Android plugin class, passing
 * the application context and the package name. The context stays in an engine slot after the
 * first fetch, so later questions reuse it.
 */
#include "backend/bridges/open_url.h"

#include "engine/engine.h"
#include "platform/android.h"

namespace backend {
namespace {

using namespace platform;

struct OpenURLState {
    std::optional<AndroidObject> context;
};

AndroidValue Ask(std::string_view method, const std::string& package) {
    const std::optional<AndroidObject>& context = Engine::Slot<OpenURLState>().context;
    // The reference is to the slot itself, so it sees the context that Initialize stores there.
    if (!context) OpenURL::Initialize();
    return AndroidBridge::Current().CallStatic(OpenURL::PLUGIN_NAME, method, {*context, package});
}

}  // namespace

void OpenURL::Initialize() {
    AndroidBridge& android = AndroidBridge::Current();
    Engine::Slot<OpenURLState>().context = AsObject(android.Call(android.CurrentActivity(), "getApplicationContext"));
}

bool OpenURL::OpenAndroid(const std::string& url) { return AsBool(Ask("IsPackageInstalled", url)); }
std::string OpenURL::GetApplicationVersion(const std::string& url) { return AsText(Ask("GetPackageVersion", url)); }

}  // namespace backend
