/*
 * Keeps typed values in the preference store, each under its own key, along with a list of those
 * keys so that they can be deleted together. A setter writes to the store, and `NoteWritten` then
 * forgets the remembered value and lists the key. Timed values have a second key for their
 * deadline, which the temporary getters check first. The list changes in memory and reaches the
 * store with `Save`. Nothing here locks, so calls must not overlap between threads.
 */
#include "core/storage/typed_values.h"

#include <fmt/format.h>

#include "core/storage/data_cache.h"
#include "core/toolkit/vessor_log.h"
#include "engine/engine.h"
#include "engine/system/preferences.h"

namespace core {
namespace {

using KeyList = std::vector<std::string>;

struct ValuesState {
    /// The long integers, objects and dictionaries that were set in this run.
    std::map<std::string, std::any> cache;
    /// Absent until read from the store.
    std::optional<KeyList> keys;
    // The list in memory is ahead of the stored one, and `Save` has to write it.
    bool keysChanged = false;
};

ValuesState& State() { return Engine::Slot<ValuesState>(); }

KeyList& Keys() {
    std::optional<KeyList>& keys = State().keys;
    if (keys) return *keys;
    // An empty list goes in first, so there is one even when nothing is stored or the read fails.
    keys.emplace();
    try {
        if (const auto stored = TypedValues::GetObject<KeyList>(TypedValues::CacheKeysKey)) keys = *stored;
    } catch (const FormatError& error) {
        // Every setter needs the list, so a damaged one must not keep the game from saving.
        VessorLog::LogWarning("The list of saved keys cannot be read, and starts afresh:", error);
    }
    return *keys;
}

void NoteWritten(const std::string& key) {
    // A remembered value would hide the new one. After `SetLong` with 5 and `SetString` with "9",
    // `GetLong` would still give 5.
    State().cache.erase(key);
    TypedValues::AddCacheKey(key);
}

}  // namespace

void TypedValues::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    NoteWritten(key);
}

void TypedValues::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    NoteWritten(key);
}

void TypedValues::SetString(const std::string& key, std::string value) {
    Preferences::SetString(key, std::move(value));
    NoteWritten(key);
}

void TypedValues::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
    // This must follow `SetString`, which forgets whatever was remembered for the key.
    Remember(key, value);
}

// The value and its deadline are two separate keys, and both get listed. A later call without a
// duration leaves the old deadline in force.
void TypedValues::SetInt(const std::string& key, int value, int duration, TIME_UNIT unit) {
    SetInt(key, value);
    SetExpiry(key, duration, unit);
}

void TypedValues::SetLong(const std::string& key, std::int64_t value, int duration, TIME_UNIT unit) {
    SetLong(key, value);
    SetExpiry(key, duration, unit);
}

void TypedValues::SetFloat(const std::string& key, float value, int duration, TIME_UNIT unit) {
    SetFloat(key, value);
    SetExpiry(key, duration, unit);
}

void TypedValues::SetString(const std::string& key, std::string value, int duration, TIME_UNIT unit) {
    SetString(key, std::move(value));
    SetExpiry(key, duration, unit);
}

void TypedValues::SetBool(const std::string& key, bool value, int duration, TIME_UNIT unit) {
    SetBool(key, value);
    SetExpiry(key, duration, unit);
}

// Once the deadline has passed the default is given, but the value stays in the store, where
// `GetInt` still finds it.
int TypedValues::GetTemporaryInt(const std::string& key, int defaultValue) {
    return StillCounts(key) ? GetInt(key, defaultValue) : defaultValue;
}

std::int64_t TypedValues::GetTemporaryLong(const std::string& key, std::int64_t defaultValue) {
    return StillCounts(key) ? GetLong(key, defaultValue) : defaultValue;
}

float TypedValues::GetTemporaryFloat(const std::string& key, float defaultValue) {
    return StillCounts(key) ? GetFloat(key) : defaultValue;
}

std::string TypedValues::GetTemporaryString(const std::string& key, std::string_view defaultValue) {
    return StillCounts(key) ? GetString(key, defaultValue) : std::string(defaultValue);
}

bool TypedValues::GetTemporaryBool(const std::string& key, bool defaultValue) {
    return StillCounts(key) ? GetBool(key, defaultValue) : defaultValue;
}

void TypedValues::SetExpiry(const std::string& key, int duration, TIME_UNIT unit) {
    // The deadline is a point in time, not a length: 2 minutes set at 1,000,000 are stored as
    // 1,120,000.
    SetLong(key + TemporaryKeySuffix, DataCache::GetTimeStamp(duration, unit));
}

bool TypedValues::StillCounts(const std::string& key) {
    // At the very millisecond of the deadline the value no longer counts.
    return DataCache::GetTimeStamp() < GetLong(key + TemporaryKeySuffix);
}

int TypedValues::GetInt(const std::string& key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }

float TypedValues::GetFloat(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

std::string TypedValues::GetString(const std::string& key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

std::int64_t TypedValues::GetLong(const std::string& key, std::int64_t defaultValue) {
    // This spares parsing the text. A key that is remembered as another type throws here.
    if (const auto* held = Recall<std::int64_t>(key)) return *held;
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : StringExtensions::Parse<std::int64_t>(text);
}

std::vector<std::string> TypedValues::GetSavedKeys() { return Keys(); }

void TypedValues::AddCacheKey(const std::string& key) {
    KeyList& keys = Keys();
    // A known key leaves the flag alone, so writing the same keys again does not cause the list to
    // be rewritten.
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    State().keysChanged = true;
}

void TypedValues::DeleteKey(const std::string& key) {
    // The flag is raised only if the key was listed, but the store is told to delete it either
    // way.
    if (std::erase(Keys(), key) > 0) State().keysChanged = true;
    State().cache.erase(key);
    Preferences::DeleteKey(key);
}

void TypedValues::DeleteDataCache() {
    // Only listed keys go; whatever else the store holds stays.
    for (const std::string& key : Keys()) Preferences::DeleteKey(key);
    // `Save` writes the list straight to the store without listing its key, so the loop above does
    // not reach it.
    Preferences::DeleteKey(CacheKeysKey);
    // With the state reset, the next use reads the list from the store again and finds none.
    State() = {};
    Preferences::Save();
}

void TypedValues::Save() {
    // The exchange lowers the flag as it reads it. An unchanged list is not written, while the
    // store is saved in any case.
    if (std::exchange(State().keysChanged, false)) Preferences::SetString(CacheKeysKey, ObjectText(ToJson(Keys())));
    Preferences::Save();
}

bool TypedValues::isSupportedType(const ValueType& type) {
    // A container is judged by its element, down through nested ones.
    if (type.element) return isSupportedType(*type.element);
    // A type without a codec has no name but the compiler's.
    return type.enumeration || type.target || type.name() != CppName(*type.cppType) || IsLudexSerialized(type);
}

bool TypedValues::IsLudexSerialized(const ValueType& type) {
    if (type.element) return IsLudexSerialized(*type.element);
    if (type.enumeration || type.target) return true;
    const std::string name = type.name();
    // A template's name is refused here even if the type has a codec, which is where this is
    // stricter than `isSupportedType`.
    if (name.find('<') != std::string::npos) return false;
    // Without a name of its own, a type passes only if it is one of the five basic ones listed.
    return name != CppName(*type.cppType) || *type.cppType == typeid(bool) || *type.cppType == typeid(int) ||
           *type.cppType == typeid(float) || *type.cppType == typeid(double) || *type.cppType == typeid(std::int64_t);
}

// The number 5 becomes {"value": 5}, so that the stored text is an object whatever the value is.
std::string TypedValues::ObjectText(JsonValue value) {
    JsonValue wrapper;
    wrapper.Set("value", std::move(value));
    return wrapper.Dump();
}

// Members of a JSON object can only have text as keys. Two parallel lists let numbers and other
// values be keys too.
std::string TypedValues::DictionaryText(JsonValue::Array keys, JsonValue::Array values) {
    JsonValue wrapper;
    wrapper.Set("keys", std::move(keys));
    wrapper.Set("values", std::move(values));
    return wrapper.Dump();
}

void TypedValues::Remember(const std::string& key, std::any value) { State().cache[key] = std::move(value); }

const std::any* TypedValues::Recall(const std::string& key, const std::type_info& type) {
    const auto held = State().cache.find(key);
    if (held == State().cache.end()) return nullptr;
    // The types must match exactly: a value remembered as an `int` is not given as a 64-bit
    // integer but throws.
    if (held->second.type() != type) throw InvalidOperationError(fmt::format("'{}' was set as another type", key));
    return &held->second;
}

std::optional<JsonValue> TypedValues::ReadStored(const std::string& key) {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    JsonValue stored = JsonValue::Parse(text);
    // A bare number or an array is valid JSON too, but both writers wrap what they store in an
    // object.
    if (!stored.IsObject()) throw FormatError(fmt::format("'{}' holds no object", key));
    return stored;
}

std::vector<std::pair<JsonValue, JsonValue>> TypedValues::PairsOf(const JsonValue& stored, bool textKeys) {
    const JsonValue::Array& keys = stored["keys"].AsArray();
    const JsonValue::Array& values = stored["values"].AsArray();
    // Fewer values would send the loop past their end. Surplus values are ignored, since the loop
    // counts the keys.
    if (values.size() < keys.size()) throw FormatError("A stored dictionary has more keys than values");

    std::vector<std::pair<JsonValue, JsonValue>> pairs;
    // With `textKeys`, a key stored as the number 42 comes back as the text "42"; without it, the
    // number stays.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // `ConvertDictionaryKey` cannot tell a number from a text of digits.
        pairs.emplace_back(textKeys && keys[i].IsNumber() ? JsonValue(keys[i].Dump()) : keys[i], values[i]);
    }
    return pairs;
}

}  // namespace core
