#pragma once

#include <mutex>

#include "core/services/environment.h"
#include "core/storage/cached_data.h"

namespace core {

/// The half of `DataCache` that keeps JSON arrays for a time. A negative time never ends. An entry is dropped at
/// log-out (`RemoveAll`) unless `keepOnLogout`. `forceReset` has no effect.
///
/// Any thread may call. Memory changes at once; the store is written and saved on the main thread, in call order.
/// What is cached is not copied, so whoever shares a node or a record with the cache keeps it to one thread.
class ExpiringEntries {
public:
    /// None stands for the build's.
    using Environment = std::optional<ENVIRONMENT>;
    using Entry = std::shared_ptr<CachedData>;

    static constexpr const char* KEY_FOR_KEYS = "key_for_keys";

    static void CacheJSONArray(const std::string& key, const JSONArrayPtr& array, std::int64_t time, TIME_UNIT unit,
                               bool keepOnLogout = false, Environment environment = {});
    static void CacheJSONObject(const std::string& key, const JSONObjectPtr& object, std::int64_t time, TIME_UNIT unit,
                                bool keepOnLogout = false, Environment environment = {});
    static void CacheValue(const std::string& key, const JSON& value, std::int64_t time, TIME_UNIT unit,
                           bool keepOnLogout = false, Environment environment = {});

    template <class T>
    static void CacheList(const std::string& key, const RecordList<T>& list, std::int64_t time, TIME_UNIT unit,
                          bool keepOnLogout = false, Environment environment = {}) {
        CacheJSONArray(key, JSONExtensions::SetIntoJSONArray(list), time, unit, keepOnLogout, environment);
    }
    /// No list removes the entry.
    template <class T>
    static void CacheList(const std::string& key, const std::optional<RecordList<T>>& list, std::int64_t time,
                          TIME_UNIT unit, bool keepOnLogout = false, Environment environment = {}) {
        list ? CacheList(key, *list, time, unit, keepOnLogout, environment) : RemoveOne(key, environment);
    }
    template <class T>
    static void CacheOne(const std::string& key, std::shared_ptr<T> record, std::int64_t time, TIME_UNIT unit,
                         bool keepOnLogout = false, Environment environment = {}) {
        CacheList(key, RecordList<T>{std::move(record)}, time, unit, keepOnLogout, environment);
    }
    template <class Map>
    static void CacheDictionary(const std::string& key, const Map& map, std::int64_t time, TIME_UNIT unit,
                                bool keepOnLogout = false, Environment environment = {}) {
        CacheJSONObject(key, DictionnaryExtensions::ConvertToJSON(map), time, unit, keepOnLogout, environment);
    }
    template <class T>
    static void CacheListedDictionary(const std::string& key, const ListedDictionary<T>& lists, std::int64_t time,
                                      TIME_UNIT unit, bool keepOnLogout = false, Environment environment = {}) {
        CacheDictionary(key, lists, time, unit, keepOnLogout, environment);
    }

    // Each gives none for an entry that is missing or has expired. `entry` is set for an expired one too.

    /// A copy, which the caller may change.
    static JSONArrayPtr GetJSONArray(const std::string& key, Entry& entry, bool forceReset = false,
                                     Environment environment = {});
    static JSONArrayPtr GetJSONArray(const std::string& key, bool forceReset = false, Environment environment = {});
    static JSONObjectPtr GetJSONObject(const std::string& key, Entry& entry, bool forceReset = false,
                                       Environment environment = {});
    static JSONObjectPtr GetJSONObject(const std::string& key, bool forceReset = false, Environment environment = {});
    static JSON GetValue(const std::string& key, const JSON& defaultValue = {}, bool forceReset = false,
                         Environment environment = {});

    template <class T>
    static std::optional<RecordList<T>> GetList(const std::string& key, Entry& entry, bool /*forceReset*/ = false,
                                                Environment environment = {}) {
        const std::scoped_lock lock(Mutex());
        entry = FindEntry(key, environment);
        return entry && entry->IsValid() ? entry->ConvertToList<T>() : std::nullopt;
    }
    template <class T>
    static std::optional<RecordList<T>> GetList(const std::string& key, bool forceReset = false,
                                                Environment environment = {}) {
        Entry entry;
        return GetList<T>(key, entry, forceReset, environment);
    }
    template <class T>
    static std::shared_ptr<T> GetOne(const std::string& key, Entry& entry, bool forceReset = false,
                                     Environment environment = {}) {
        const std::scoped_lock lock(Mutex());
        return GetList<T>(key, entry, forceReset, environment) ? entry->Extract<T>() : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> GetOne(const std::string& key, bool forceReset = false, Environment environment = {}) {
        Entry entry;
        return GetOne<T>(key, entry, forceReset, environment);
    }
    template <class T>
    static std::optional<RecordDictionary<T>> GetDictionary(const std::string& key, bool forceReset = false,
                                                            Environment environment = {}) {
        const JSONObjectPtr json = GetJSONObject(key, forceReset, environment);
        return json ? std::optional(JSONExtensions::ConvertIntoDictionary<T>(json)) : std::nullopt;
    }
    template <class T>
    static std::optional<ListedDictionary<T>> GetListedDictionary(const std::string& key, bool forceReset = false,
                                                                  Environment environment = {}) {
        const JSONObjectPtr json = GetJSONObject(key, forceReset, environment);
        return json ? std::optional(JSONExtensions::ConvertIntoListedDictionary<T>(json)) : std::nullopt;
    }

    /// Does nothing unless the store holds the key.
    static void RemoveOne(const std::string& key, Environment environment = {});
    static void RemoveAll(Environment environment = {});
    /// Forgets what is in memory; the store keeps it.
    static void ClearLists();

    // The store itself. Outside production its keys start with the environment's name, which those in memory do not.
    static std::string GetCacheKey(const std::string& key, Environment environment = {});
    static bool HasDataKey(const std::string& key, Environment environment = {});
    static std::optional<std::string> GetData(const std::string& key, Environment environment = {});
    static void StoreData(const std::string& key, std::string text, Environment environment = {});
    static void OldDeleteKey(const std::string& key, Environment environment = {});

    /// Reads the log-out list, unless that is done. Every operation that needs it calls this.
    static void CheckIfInitialized();
    static bool IsInitiliazed();

protected:
    /// Puts into the store what other threads have left for the main thread.
    static void ApplyPendingWrites();

private:
    static std::recursive_mutex& Mutex();
    static Entry FindEntry(const std::string& key, Environment environment);
    static void Commit();
};

}  // namespace core
