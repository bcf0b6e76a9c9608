/*
 * Keeps expiring entries in memory and mirrors them to the preference store through a queue.
 * Caching and removing change memory and queue under one mutex; `Commit` then has the main thread
 * run `ApplyPendingWrites`, the one place here that changes the store. A lookup tries memory
 * first, then the queue from its newest write back, and then the store. The keys to delete at
 * log-out form a list that is stored like the entries, and `CheckIfInitialized` must have read it
 * before it is used.
 */
#include "core/storage/expiring_entries.h"

#include "core/services/symbols_manager.h"
#include "core/services/workspace_settings.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/vessor_log.h"
#include "engine/engine.h"
#include "engine/system/preferences.h"

namespace core {
namespace {

// The key is the store's, with the environment's prefix already resolved when the write is queued.
struct PendingWrite {
    std::string storeKey;
    /// None deletes the key.
    std::optional<std::string> text;
};

struct EntriesState {
    // It is recursive because locked calls nest: `RemoveAll` calls `RemoveOne`, and `GetOne` calls
    // `GetList`. A plain mutex would deadlock there.
    std::recursive_mutex mutex;
    std::map<std::string, ExpiringEntries::Entry> entries;
    /// What a log-out deletes. Absent until read from the store.
    std::optional<std::vector<std::string>> keysToRemove;
    std::vector<PendingWrite> pending;
};

EntriesState& State() { return Engine::Slot<EntriesState>(); }

void LogUnreadable(const std::exception& error) { VessorLog::LogError(std::string("Error : ") + error.what()); }

// The caller holds the mutex, since the queue is shared by all threads.
void QueueWrite(const std::string& key, std::optional<std::string> text, ExpiringEntries::Environment environment) {
    State().pending.push_back({ExpiringEntries::GetCacheKey(key, environment), std::move(text)});
}

// The list must have been read already, as it is dereferenced unchecked. It is written whole each
// time.
void QueueLogoutList(ExpiringEntries::Environment environment) {
    QueueWrite(ExpiringEntries::KEY_FOR_KEYS, JSONExtensions::SetIntoJSONArray(*State().keysToRemove)->ToString(),
               environment);
}

}  // namespace

std::recursive_mutex& ExpiringEntries::Mutex() { return State().mutex; }

void ExpiringEntries::CheckIfInitialized() {
    const std::scoped_lock lock(Mutex());
    if (State().keysToRemove) return;
    // The list is put in place before the read, so it exists even when nothing is stored or the
    // text is damaged. A failed read is logged once and not tried again.
    std::vector<std::string>& keys = State().keysToRemove.emplace();
    try {
        if (const JSONArrayPtr stored = JSON::Parse(GetData(KEY_FOR_KEYS).value_or("")).ToArray()) {
            for (const JSON& key : *stored) keys.push_back(key->Value());
        }
    } catch (const FormatError& error) {
        LogUnreadable(error);
    }
}

bool ExpiringEntries::IsInitiliazed() {
    const std::scoped_lock lock(Mutex());
    return State().keysToRemove.has_value();
}

// When several threads commit before the next frame, the first call applies the whole queue and
// the later ones find it empty.
void ExpiringEntries::Commit() { DataCache::ExecuteOnMainThread(&ApplyPendingWrites); }

void ExpiringEntries::ApplyPendingWrites() {
    {
        // The queue is emptied and the store filled under one lock, so `GetData` cannot look
        // between the two and miss a write. This lock ends before the slower save.
        const std::scoped_lock lock(Mutex());
        if (State().pending.empty()) return;
        for (PendingWrite& write : std::exchange(State().pending, {})) {
            write.text ? Preferences::SetString(write.storeKey, std::move(*write.text))
                       : Preferences::DeleteKey(write.storeKey);
        }
    }
    Preferences::Save();
}

void ExpiringEntries::CacheJSONArray(const std::string& key, const JSONArrayPtr& array, std::int64_t time,
                                     TIME_UNIT unit, bool keepOnLogout, Environment environment) {
    const auto entry = std::make_shared<CachedData>(array, ToMilliseconds(time, unit), DataCache::GetOldTimeStamp());
    // The text is fixed here, so later changes to the shared array do not reach the store through
    // this write.
    std::string text = entry->ToString();
    {
        const std::scoped_lock lock(Mutex());
        CheckIfInitialized();
        State().entries[key] = entry;
        QueueWrite(key, std::move(text), environment);

        std::vector<std::string>& keys = *State().keysToRemove;
        // A key is listed once, and the list is queued again only when it has grown.
        if (!keepOnLogout && std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
            QueueLogoutList(environment);
        }
    }
    Commit();
}

void ExpiringEntries::CacheJSONObject(const std::string& key, const JSONObjectPtr& object, std::int64_t time,
                                      TIME_UNIT unit, bool keepOnLogout, Environment environment) {
    CacheJSONArray(key, JSONArray::Create({object}), time, unit, keepOnLogout, environment);
}

void ExpiringEntries::CacheValue(const std::string& key, const JSON& value, std::int64_t time, TIME_UNIT unit,
                                 bool keepOnLogout, Environment environment) {
    // The value 7 is stored as [{"value": 7}], and `GetValue` takes the layers off again.
    CacheJSONObject(key, JSONObject::Create({{"value", value}}), time, unit, keepOnLogout, environment);
}

// The caller holds the mutex. The entry may have expired, so the caller also has to ask `IsValid`.
ExpiringEntries::Entry ExpiringEntries::FindEntry(const std::string& key, Environment environment) {
    CheckIfInitialized();
    if (const auto known = State().entries.find(key); known != State().entries.end()) return known->second;

    const std::string text = GetData(key, environment).value_or("");
    if (text.empty()) return nullptr;
    try {
        const auto entry = std::make_shared<CachedData>(JSON::Parse(text)->AsObject());
        // The entry stays in memory, so the stored text is parsed only once.
        return State().entries[key] = entry;
    } catch (const Error& error) {
        LogUnreadable(error);
        // An unreadable entry is removed, or each later lookup would fail on it again.
        RemoveOne(key, environment);
        return nullptr;
    }
}

JSONArrayPtr ExpiringEntries::GetJSONArray(const std::string& key, Entry& entry, bool, Environment environment) {
    const std::scoped_lock lock(Mutex());
    entry = FindEntry(key, environment);
    // Printing and parsing makes the copy, and it also turns cached records into plain nodes.
    return entry && entry->IsValid() ? JSON::Parse(entry->Data->ToString()).ToArray() : nullptr;
}

JSONArrayPtr ExpiringEntries::GetJSONArray(const std::string& key, bool forceReset, Environment environment) {
    Entry entry;
    return GetJSONArray(key, entry, forceReset, environment);
}

JSONObjectPtr ExpiringEntries::GetJSONObject(const std::string& key, Entry& entry, bool forceReset,
                                             Environment environment) {
    const JSONArrayPtr array = GetJSONArray(key, entry, forceReset, environment);
    // Only the first item is looked at, which is where `CacheJSONObject` puts its object.
    return array ? array[0].ToObject() : nullptr;
}

JSONObjectPtr ExpiringEntries::GetJSONObject(const std::string& key, bool forceReset, Environment environment) {
    Entry entry;
    return GetJSONObject(key, entry, forceReset, environment);
}

JSON ExpiringEntries::GetValue(const std::string& key, const JSON& defaultValue, bool forceReset,
                               Environment environment) {
    const JSONObjectPtr object = GetJSONObject(key, forceReset, environment);
    // The default stands in for a missing or expired entry only. A valid object is asked for its
    // "value" even if it has none.
    return object ? object["value"] : defaultValue;
}

void ExpiringEntries::RemoveOne(const std::string& key, Environment environment) {
    {
        const std::scoped_lock lock(Mutex());
        CheckIfInitialized();
        // The queue counts here: an entry whose write is still waiting can be removed, and one
        // whose deletion is waiting is not deleted twice.
        if (!HasDataKey(key, environment)) return;
        std::erase(*State().keysToRemove, key);
        State().entries.erase(key);
        QueueWrite(key, std::nullopt, environment);
        QueueLogoutList(environment);
    }
    Commit();
}

void ExpiringEntries::RemoveAll(Environment environment) {
    const std::scoped_lock lock(Mutex());
    CheckIfInitialized();
    // `RemoveOne` erases from the list itself, so the loop runs over a copy. It starts with the
    // key that was added last.
    const std::vector<std::string> keys = *State().keysToRemove;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) RemoveOne(*key, environment);
}

void ExpiringEntries::ClearLists() {
    const std::scoped_lock lock(Mutex());
    State().entries.clear();
}

std::string ExpiringEntries::GetCacheKey(const std::string& key, Environment environment) {
    const ENVIRONMENT chosen = environment.value_or(WorkspaceSettings::GetEnvironment());
    // These two keys are the same in every environment. Any other gets a prefix outside
    // production, so "scores" becomes "LOCAL_scores" for the local one.
    const bool needProdKey = key == WorkspaceSettings::CACHE_KEY || key == SymbolsManager::CACHE_KEY;
    return chosen == ENVIRONMENT::PRODUCTION || needProdKey ? key : EnumName(chosen) + "_" + key;
}

bool ExpiringEntries::HasDataKey(const std::string& key, Environment environment) {
    return GetData(key, environment).has_value();
}

std::optional<std::string> ExpiringEntries::GetData(const std::string& key, Environment environment) {
    const std::string storeKey = GetCacheKey(key, environment);
    const std::scoped_lock lock(Mutex());
    // Writes that are still on their way count, or a removed entry could be read back in the meantime.
    for (auto write = State().pending.rbegin(); write != State().pending.rend(); ++write) {
        // The newest write for the key decides. A waiting deletion has no text, so it reads as
        // missing although the store may still hold the key.
        if (write->storeKey == storeKey) return write->text;
    }
    return Preferences::HasKey(storeKey) ? std::optional(Preferences::GetString(storeKey)) : std::nullopt;
}

// This goes past the entries: one that is already in memory stays, and `FindEntry` goes on giving
// it.
void ExpiringEntries::StoreData(const std::string& key, std::string text, Environment environment) {
    {
        const std::scoped_lock lock(Mutex());
        QueueWrite(key, std::move(text), environment);
    }
    Commit();
}

// Unlike `RemoveOne`, this leaves the entry in memory and the log-out list alone, and it queues
// the deletion without looking for the key.
void ExpiringEntries::OldDeleteKey(const std::string& key, Environment environment) {
    {
        const std::scoped_lock lock(Mutex());
        QueueWrite(key, std::nullopt, environment);
    }
    Commit();
}

}  // namespace core
