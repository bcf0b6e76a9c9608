#pragma once

#include <string>
#include <string_view>

#include "platform/layer.h"

namespace platform {

enum class InstallMode { UNKNOWN, STORE, DEVELOPER_BUILD, AD_HOC, ENTERPRISE, EDITOR };

/// How the game came onto the device, and what the user has allowed it. On a desktop it is a developer's build that
/// has been granted nothing, until told otherwise.
class Installation {
public:
    static InstallMode Mode();
    static void SetMode(InstallMode mode);

    static bool HasPermission(std::string_view permission);
    static void GrantPermission(std::string permission);
};

}  // namespace platform
