#include "core/services/shared_data.h"

#include "core/services/backend_link.h"
#include "engine/system/log.h"
#include "platform/installation.h"

namespace core {
namespace {

struct SharedDataState {
    bool alreadyInit = false;
};

// The shared file, switched off.
void SaveShared(const std::string& /*key*/, const JSON& /*value*/) {}
JSON ReadShared(const std::string& /*key*/) { return ""; }

}  // namespace

void SharedData::Init() {
    if (std::exchange(Engine::Slot<SharedDataState>().alreadyInit, true)) return;
    Log::Info("Shared data won't work since we want to avoid to display a popup to the users");
}

void SharedData::SetString(const std::string& key, const std::string& value) {
    if (BackendLink* backend = BackendLink::Current()) SaveShared(prefix + key, backend->Encrypt(value));
}

std::optional<std::string> SharedData::GetString(const std::string& key) {
    const std::string stored = ReadShared(prefix + key).ToText();
    BackendLink* backend = BackendLink::Current();
    if (stored.empty() || !backend) return std::nullopt;
    return backend->Decrypt(stored);
}

bool SharedData::CanShareData() {
    return platform::Installation::HasPermission("android.permission.WRITE_EXTERNAL_STORAGE");
}

}  // namespace core
