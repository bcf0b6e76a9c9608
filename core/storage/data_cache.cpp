/*
 * Ties the two storage families to the engine: it hooks saving to the loss of focus, gives both
 * the clock, and brings work to the main thread. It also moves expiring entries over to typed
 * values. Each conversion reads through `GetValue` or `GetJSONObject`, and `Transfer` calls the
 * typed setter only when something was found, with `IsTransferingData` answering yes meanwhile.
 * Objects and dictionaries pass through the strict converters first.
 */
#include "core/storage/data_cache.h"

#include "core/toolkit/main_thread_executor.h"
#include "engine/engine.h"
#include "engine/system/log.h"

namespace core {
namespace {

struct DataCacheState {
    bool isInitialized = false;
    bool isDebugging = false;
    bool isTransferingData = false;
};

DataCacheState& State() { return Engine::Slot<DataCacheState>(); }

/// Typed values are read back as strict JSON, which not all that a node prints is.
JsonValue ToStrict(const JSON& node) {
    if (node->IsArray()) {
        JsonValue::Array items;
        for (const JSON& item : node->Children()) items.push_back(ToStrict(item));
        return items;
    }
    if (node->IsObject()) {
        JsonValue::Members members;
        for (const auto& [key, member] : node->AsObject()->Members()) members.emplace_back(key, ToStrict(member));
        return members;
    }
    if (node.As<JSONBool>()) return node->AsBool();
    // A number that equals itself as a long is kept whole; 2.5 does not, and stays a double.
    if (node.As<JSONNumber>()) return node == node->AsLong() ? JsonValue(node->AsLong()) : JsonValue(node->AsDouble());
    return node->Value();
}

/// Whole numbers stay numbers, for dictionaries that are keyed by them.
JsonValue ToStrictKey(const std::string& key) {
    const auto number = StringExtensions::ParseExactly<std::int64_t>(key);
    // The number must print as the same text again. "42" becomes a number, while "007" would print
    // as "7" and so stays text.
    return number && std::to_string(*number) == key ? JsonValue(*number) : JsonValue(key);
}

template <class Store>
void Transfer(const JSON& value, Store store) {
    if (!value) return;
    State().isTransferingData = true;
    store(value);
    State().isTransferingData = false;
}

}  // namespace

void DataCache::OnStartUp() {
    // The exchange sets the flag and gives its old value, so a second call adds no second
    // listener.
    if (std::exchange(State().isInitialized, true)) return;
    // After the focus handlers rather than among them, since they store things too.
    Engine::Current().saving.AddListener(&SaveOnUnfocus);
    if (State().isDebugging) Log::Info("DataCache Initialized!");
}

bool DataCache::IsInitialized() { return State().isInitialized; }
void DataCache::SetIsDebugging(bool debugging) { State().isDebugging = debugging; }
bool DataCache::IsTransferingData() { return State().isTransferingData; }

void DataCache::SaveOnUnfocus() {
    if (State().isDebugging) Log::Info("Saving PlayerPrefs!");
    // The queued entries go into the store first, so that the save below covers them as well as
    // the typed values.
    ApplyPendingWrites();
    Save();
}

std::int64_t DataCache::GetTimeStamp(std::int64_t offset) { return Time::Wall().time_since_epoch().count() + offset; }

void DataCache::ExecuteOnMainThread(Callback<> action) {
    Engine::OnMainThread() ? action() : MainThreadExecutor::ExecuteInUpdate(std::move(action));
}

// The typed value takes the place of the entry's text, because `GetCacheKey` adds no prefix for
// the build's environment and both use the same store key.
void DataCache::ConvertIntKey(const std::string& key) {
    Transfer(GetValue(key), [&](const JSON& value) { SetInt(key, value->AsInt()); });
}

void DataCache::ConvertLongKey(const std::string& key) {
    Transfer(GetValue(key), [&](const JSON& value) { SetLong(key, value->AsLong()); });
}

void DataCache::ConvertFloatKey(const std::string& key) {
    Transfer(GetValue(key), [&](const JSON& value) { SetFloat(key, value->AsFloat()); });
}

void DataCache::ConvertStringKey(const std::string& key) {
    Transfer(GetValue(key), [&](const JSON& value) { SetString(key, value->Value()); });
}

void DataCache::ConvertBoolKey(const std::string& key) {
    Transfer(GetValue(key), [&](const JSON& value) { SetBool(key, value->AsBool()); });
}

void DataCache::ConvertSerializableTypeKey(const std::string& key) {
    // `ObjectText` wraps the value in an object, the form that `ReadStored` accepts.
    Transfer(GetValue(key), [&](const JSON& value) { SetString(key, ObjectText(ToStrict(value))); });
}

void DataCache::ConvertDictionaryKey(const std::string& key) {
    JSONObjectPtr entry = GetJSONObject(key);
    // `CacheValue` puts its value under "value", while `CacheDictionary` stores the map as the
    // object itself. Both forms are taken here.
    if (entry && entry->Has("value")) entry = entry["value"]->AsObject();
    Transfer(entry, [&](const JSON&) {
        JsonValue::Array keys, values;
        for (const auto& [name, member] : entry->Members()) {
            // The two lists must grow together, since `PairsOf` joins them by index. Members "1"
            // and "x" give the keys 1 and "x", with their values in the same order.
            keys.push_back(ToStrictKey(name));
            values.push_back(ToStrict(member));
        }
        SetString(key, DictionaryText(std::move(keys), std::move(values)));
    });
}

}  // namespace core
