#pragma once

#include <string>

#include "analytics/layer.h"

namespace analytics {

/// Menus, sessions and the state of the network. A run counts as a session from its first menu event on.
class CommonEvents {
public:
    static constexpr const char* CACHE_KEY = "COMMON_EVENTS_CACHEKEY";

    /// Closes the menu that was opened last.
    static void OpenMenu(const std::string& menu);
    static void CloseMenu(const std::string& menu);
    static void Reachability();
    static void SessionCountEvent();
    static void SessionTimeEvent();

private:
    static void Init();
};

}  // namespace analytics
