/*
 * Moves two JSON entries of the preference store into the typed values of the data cache, once per
 * device. Each entry is read and deleted in one step, then its first "data" element is split into
 * user properties and play time, or turned into a device record. After that the done flag is set,
 * the old names leave the list of keys, and the cache is saved. TarvalyticsClient calls this
 * before it reads its record, so the converted one is found there.
 */
#include "analytics/client/tarvalytics_data_cache_converter.h"

#include <algorithm>

#include "analytics/client/common_tarvalytics_data_store.h"
#include "analytics/client/tarvalytics_client.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/text.h"
#include "engine/system/preferences.h"

namespace analytics {
namespace {

constexpr const char* USER_PROPS = "GoogleTarvalyticsUserProps";
constexpr const char* TOTAL_PLAYTIME = "GoogleTarvalyticsTotalPlaytime";

/// The older layout kept a value's text with quotes in it at times.
std::string Unquoted(const JSON& member) {
    std::string text = member.ToText();
    // Removes every quote, inside the text as well as around it.
    std::erase(text, '"');
    return text;
}

// The text fields are always set, if only to an empty text, so a reader cannot take a set field
// for a known value.
CommonTarvalyticsDataStore GenerateStoreObject(const JSONObjectPtr& json) {
    const auto text = [&](const char* key) -> std::optional<std::string> { return Unquoted(json[key]); };
    CommonTarvalyticsDataStore store;
    store.userId = text("user_id");
    store.appSlug = text("app_slug");
    store.abTestName = text("ab_test_name");
    store.abGroupName = text("ab_group_name");
    // A conversion value that is not a whole number becomes -1, which the client reads as none.
    store.conversionValue = StringExtensions::ParseExactly<int>(Unquoted(json["conversion_value"])).value_or(-1);
    store.nb_sessions = json["nb_sessions"].ToInt();
    store.idfa = text("idfa");
    store.country = text("country");
    store.countryCode = text("country_code");
    store.continent = text("continent");
    store.region = text("region");
    store.city = text("city");
    store.gender = text("gender");
    store.lastSessionDate = text("last_session_date");
    store.currentSessionDate = text("current_session_date");
    store.installDate = text("install_date");
    store.installVersion = text("install_version");
    return store;
}

}  // namespace

void TarvalyticsDataCacheConverter::ConvertOldDataCache() {
    if (Preferences::GetInt(CONVERT_CHECK_KEY) == 1) return;
    ConvertGoogleData();
    ConvertCommonData();
    RefreshGlobalKeys();
    DataCache::Save();
}

// Gives null both for a missing entry and for text that does not parse, so callers need one test
// only.
JSONObjectPtr TarvalyticsDataCacheConverter::GetObjectFromKey(const char* key) {
    if (!Preferences::HasKey(key)) return nullptr;
    const std::string text = Preferences::GetString(key);
    // The text is already copied, and deleting before the parse means that broken text goes too.
    Preferences::DeleteKey(key);
    try {
        return JSON::Parse(text).ToObject();
    } catch (const FormatError&) {
        return nullptr;
    }
}

void TarvalyticsDataCacheConverter::ConvertGoogleData() {
    const JSONObjectPtr old = GetObjectFromKey(GOOGLE_DATASTORE);
    if (!old) return;
    const JSON data = old["data"][0];
    if (const JSONObjectPtr properties = data["user_properties"].ToObject(); properties && properties->Count() > 0) {
        // Through the data cache's own writer, so that a key or a text with a quote in it stays whole.
        Dictionary<std::string, std::string> kept;
        for (const auto& [key, value] : properties->Members()) {
            // A JSON string gives its bare text; other values give their JSON form, so the number
            // 3 is kept as "3".
            kept[key] = value.As<JSONString>() ? value->Value() : value->ToString();
        }
        DataCache::SetDictionary(USER_PROPS, kept);
    }
    // A total of zero is not written, which leaves whatever the cache holds under that key.
    if (const float playTime = static_cast<float>(data["total_play_time"].ToDouble()); playTime != 0) {
        DataCache::SetFloat(TOTAL_PLAYTIME, playTime);
    }
}

void TarvalyticsDataCacheConverter::ConvertCommonData() {
    const JSONObjectPtr old = GetObjectFromKey(OLD_COMMON_DATASTORE);
    if (!old) return;
    const JSONObjectPtr data = old["data"][0].ToObject();
    DataCache::SetObject(TarvalyticsClient::COMMON_DATASTORE,
                         data ? GenerateStoreObject(data) : CommonTarvalyticsDataStore{});
}

void TarvalyticsDataCacheConverter::RefreshGlobalKeys() {
    // Set before the early returns below, so the conversion counts as done even when there is no
    // list to tidy.
    Preferences::SetInt(CONVERT_CHECK_KEY, 1);
    const std::string key = ExpiringEntries::KEY_FOR_KEYS;
    if (!Preferences::HasKey(key)) return;
    JSONArrayPtr names;
    try {
        names = JSON::Parse(Preferences::GetString(key)).ToArray();
    } catch (const FormatError&) {
        return;
    }
    if (!names) return;
    const JSONArrayPtr kept = JSONArray::Create();
    bool changed = false;
    for (const JSON& name : *names) {
        const std::string text = name.ToText();
        // Matches the old names anywhere in an entry. Today's "CommonTarvalyticsData" is shorter
        // than the old "CommonTarvalyticsDataStore", so it does not match and stays listed.
        const bool old =
            text.find(GOOGLE_DATASTORE) != std::string::npos || text.find(OLD_COMMON_DATASTORE) != std::string::npos;
        if (old) {
            changed = true;
        } else {
            kept->Add(name);
        }
    }
    // Without an old name the stored list is left exactly as it was.
    if (!changed) return;
    if (kept->Count() > 0) {
        Preferences::SetString(key, kept->ToString());
    } else {
        // When only old names were listed, the key goes away rather than holding an empty list.
        Preferences::DeleteKey(key);
    }
}

}  // namespace analytics
