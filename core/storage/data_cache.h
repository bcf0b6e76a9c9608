#pragma once

#include "core/storage/expiring_entries.h"
#include "core/storage/typed_values.h"
#include "engine/scene/callback.h"

namespace core {

/// All that the game keeps between runs goes through here, into the preference store: expiring JSON entries for the
/// backend's data, and typed values for the game's own.
class DataCache : public ExpiringEntries, public TypedValues {
public:
    /// The start-up hook: from now on, losing focus and quitting save.
    static void OnStartUp();
    static bool IsInitialized();
    /// Logs the start-up and each save on a loss of focus.
    static void SetIsDebugging(bool debugging);
    static void SaveOnUnfocus();

    /// Milliseconds since 1970 by the engine's clock, UTC.
    static std::int64_t GetTimeStamp(std::int64_t offset = 0);
    static std::int64_t GetTimeStamp(int duration, TIME_UNIT unit) {
        return GetTimeStamp(ToMilliseconds(duration, unit));
    }
    static double GetOldTimeStamp() { return static_cast<double>(GetTimeStamp()); }
    /// At once on the main thread; from any other, in the next frame.
    static void ExecuteOnMainThread(Callback<> action);

    // Each rewrites an expiring entry as the typed value of the same key. Without a valid entry it does nothing.
    static void ConvertIntKey(const std::string& key);
    static void ConvertLongKey(const std::string& key);
    static void ConvertFloatKey(const std::string& key);
    static void ConvertStringKey(const std::string& key);
    static void ConvertBoolKey(const std::string& key);
    static void ConvertSerializableTypeKey(const std::string& key);
    static void ConvertListKey(const std::string& key) { ConvertSerializableTypeKey(key); }
    static void ConvertArrayKey(const std::string& key) { ConvertSerializableTypeKey(key); }
    static void ConvertDictionaryKey(const std::string& key);
    static bool IsTransferingData();

    // Both families have dictionaries: of records with one template argument, of typed values with two.
    using ExpiringEntries::GetDictionary;
    using TypedValues::GetDictionary;
};

}  // namespace core
