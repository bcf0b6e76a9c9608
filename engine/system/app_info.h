#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Facts about this build of the program. None needs a running engine.
class AppInfo {
public:
    static std::string_view ProductName();
    /// The package name.
    static std::string_view Identifier();
    static std::string_view Version();
    /// "Linux", "Android"...
    static std::string_view Platform();
    /// The user's folder for this program's preferences, made if need be and closed to other users.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace engine
