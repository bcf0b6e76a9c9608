#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The key-value store in preferences.db of the data folder. Reads and writes go to memory, from any thread; what has
/// changed reaches the disk on `Save`, when focus is lost and on quitting.
class Preferences {
public:
    static bool HasKey(std::string_view key);

    /// The fallback is for a missing key, and for one that holds another kind of value.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    /// Gives `to` what `from` holds, of whatever kind. Nothing happens if `from` is missing.
    static void CopyKey(std::string_view from, std::string_view to);

    /// Writes every change or none. A failure is logged, and the changes are kept for the next save.
    static bool Save();
};

}  // namespace engine
