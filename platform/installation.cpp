/*
 * Keeps the install mode and the granted permissions in one slot of the engine, which all four
 * accessors share.
 */
#include "platform/installation.h"

#include <set>

#include "engine/engine.h"

namespace platform {
namespace {

struct InstallationState {
    InstallMode mode = InstallMode::DEVELOPER_BUILD;
    // `std::less<>` lets a `std::string_view` be looked up without building a string. Granting
    // twice changes nothing.
    std::set<std::string, std::less<>> permissions;
};

InstallationState& State() { return Engine::Slot<InstallationState>(); }

}  // namespace

InstallMode Installation::Mode() { return State().mode; }
void Installation::SetMode(InstallMode mode) { State().mode = mode; }
bool Installation::HasPermission(std::string_view permission) { return State().permissions.contains(permission); }
void Installation::GrantPermission(std::string permission) { State().permissions.insert(std::move(permission)); }

}  // namespace platform
