#pragma once

#include <string>
#include <string_view>

#include "backend/layer.h"

namespace backend {

/// Asks the device about other applications, each named by its package. Main thread only.
class OpenURL {
public:
    static constexpr std::string_view PLUGIN_NAME = "com.tarvex.canopenurl.CanOpenURL";

    /// Fetches the application context, as the first question does by itself.
    static void Initialize();
    /// Whether the package is installed.
    static bool OpenAndroid(const std::string& url);
    static bool CanOpenURL(const std::string& url) { return OpenAndroid(url); }
    /// Empty for a package that is not installed.
    static std::string GetApplicationVersion(const std::string& url);
};

}  // namespace backend
