#pragma once

#include <any>

#include "core/storage/cached_data.h"

namespace core {

/// The half of `DataCache` that keeps plain values, records with a `Describe`, and dictionaries under their bare keys.
/// They reach the disk on `Save` and when focus is lost. Main thread only.
///
/// A setter that is given a duration also notes when the value expires; only the `GetTemporary` getters heed that.
class TypedValues {
public:
    static constexpr const char* CacheKeysKey = "DataCache_Keys";
    static constexpr const char* TemporaryKeySuffix = "_date";

    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static void SetBool(const std::string& key, bool value) { SetInt(key, value); }

    /// Stores it as it is now. For the rest of the run `GetObject` gives this very object.
    template <class T>
    static void SetObject(const std::string& key, std::shared_ptr<T> value) {
        SetString(key, ObjectText(value ? ToJson(*value) : JsonValue()));
        Remember(key, std::move(value));
    }
    template <class T>
    static void SetObject(const std::string& key, const T& value) {
        SetObject(key, std::make_shared<T>(value));
    }

    template <class K, class V>
    static void SetDictionary(const std::string& key, std::shared_ptr<Dictionary<K, V>> dictionary) {
        if (!dictionary) throw ArgumentNullError("dictionary");
        JsonValue::Array keys, values;
        for (const auto& [name, value] : *dictionary) {
            keys.push_back(ToJson(name));
            values.push_back(ToJson(value));
        }
        SetString(key, DictionaryText(std::move(keys), std::move(values)));
        Remember(key, std::move(dictionary));
    }
    template <class K, class V>
    static void SetDictionary(const std::string& key, const Dictionary<K, V>& dictionary) {
        SetDictionary(key, std::make_shared<Dictionary<K, V>>(dictionary));
    }

    static void SetInt(const std::string& key, int value, int duration, TIME_UNIT unit);
    static void SetLong(const std::string& key, std::int64_t value, int duration, TIME_UNIT unit);
    static void SetFloat(const std::string& key, float value, int duration, TIME_UNIT unit);
    static void SetString(const std::string& key, std::string value, int duration, TIME_UNIT unit);
    static void SetBool(const std::string& key, bool value, int duration, TIME_UNIT unit);
    static void SetObject(const std::string& key, const auto& value, int duration, TIME_UNIT unit) {
        SetObject(key, value);
        SetExpiry(key, duration, unit);
    }
    static void SetDictionary(const std::string& key, const auto& dictionary, int duration, TIME_UNIT unit) {
        SetDictionary(key, dictionary);
        SetExpiry(key, duration, unit);
    }

    // Stored text that cannot be read throws `FormatError`, and a value that was set as another type in this run
    // throws `InvalidOperationError`.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string_view defaultValue = {});
    static bool GetBool(const std::string& key, bool defaultValue = false) { return GetInt(key, defaultValue) != 0; }

    /// The object that was set in this run, or else a new one from the store at every call.
    template <class T>
    static std::shared_ptr<T> GetObject(const std::string& key, std::shared_ptr<T> defaultValue = {}) {
        if (const auto* held = Recall<std::shared_ptr<T>>(key)) return *held;
        const std::optional<JsonValue> stored = ReadStored(key);
        if (!stored) return defaultValue;
        const JsonValue& value = (*stored)["value"];
        return value.IsNull() ? nullptr : std::make_shared<T>(FromJson<T>(value));
    }

    template <class K, class V>
    static std::shared_ptr<Dictionary<K, V>> GetDictionary(const std::string& key,
                                                           std::shared_ptr<Dictionary<K, V>> defaultValue = {}) {
        if (const auto* held = Recall<std::shared_ptr<Dictionary<K, V>>>(key)) return *held;
        const std::optional<JsonValue> stored = ReadStored(key);
        if (!stored) return defaultValue;
        const auto dictionary = std::make_shared<Dictionary<K, V>>();
        for (const auto& [name, value] : PairsOf(*stored, std::same_as<K, std::string>)) {
            (*dictionary)[FromJson<K>(name)] = FromJson<V>(value);
        }
        return dictionary;
    }

    static int GetTemporaryInt(const std::string& key, int defaultValue = 0);
    static std::int64_t GetTemporaryLong(const std::string& key, std::int64_t defaultValue = 0);
    static float GetTemporaryFloat(const std::string& key, float defaultValue = 0);
    static std::string GetTemporaryString(const std::string& key, std::string_view defaultValue = {});
    static bool GetTemporaryBool(const std::string& key, bool defaultValue = false);
    template <class T>
    static std::shared_ptr<T> GetTemporaryObject(const std::string& key, std::shared_ptr<T> defaultValue = {}) {
        return StillCounts(key) ? GetObject(key, defaultValue) : defaultValue;
    }
    template <class K, class V>
    static std::shared_ptr<Dictionary<K, V>> GetTemporaryDictionary(
        const std::string& key, std::shared_ptr<Dictionary<K, V>> defaultValue = {}) {
        return StillCounts(key) ? GetDictionary(key, defaultValue) : defaultValue;
    }

    /// Every key that was written through this class and not deleted.
    static std::vector<std::string> GetSavedKeys();
    static void AddCacheKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Deletes every saved key, and saves.
    static void DeleteDataCache();
    static void Save();

    /// Whether `SetObject` can write it.
    static bool isSupportedType(const ValueType& type);
    template <class T>
    static bool isSupportedType() {
        return isSupportedType(ValueTypeOf<T>());
    }
    /// The same for values, references and lists of them, but not for maps and other templates.
    static bool IsLudexSerialized(const ValueType& type);

protected:
    /// {"value": ...}
    static std::string ObjectText(JsonValue value);
    /// {"keys": [...], "values": [...]}
    static std::string DictionaryText(JsonValue::Array keys, JsonValue::Array values);

private:
    static void Remember(const std::string& key, std::any value);
    static const std::any* Recall(const std::string& key, const std::type_info& type);
    template <class V>
    static const V* Recall(const std::string& key) {
        return std::any_cast<V>(Recall(key, typeid(V)));
    }

    static std::optional<JsonValue> ReadStored(const std::string& key);
    static std::vector<std::pair<JsonValue, JsonValue>> PairsOf(const JsonValue& stored, bool textKeys);
    static void SetExpiry(const std::string& key, int duration, TIME_UNIT unit);
    static bool StillCounts(const std::string& key);
};

}  // namespace core
