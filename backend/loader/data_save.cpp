#include "backend/loader/data_save.h"

#include <algorithm>

#include "backend/loader/data_loader.h"
#include "backend/requests/request_handler.h"
#include "core/storage/data_cache.h"

namespace backend {
namespace {

struct DataSaveState {
    DataSave::PushSettings settings;
    std::vector<std::string> cachedKey;
    std::map<std::string, std::optional<std::string>> cachedData;
    int currentNbSet = 0;
    WallTime lastPushDateTime = Time::Wall();
};

DataSaveState& State() { return Engine::Slot<DataSaveState>(); }

void CacheText(const std::string& key, const std::string& text) {
    DataCache::CacheValue(DataSave::DataCacheKey(key), JSON(text), -1, TIME_UNIT::Milliseconds, false);
}

}  // namespace

bool DataSave::ExistInRam(const std::string& key) {
    const auto* text = Text(key);
    return text && *text && **text != "null";
}

bool DataSave::ExistInCache(const std::string& key) { return DataCache::HasDataKey(DataCacheKey(key)); }

std::optional<std::string> DataSave::RetrieveFromCache(const std::string& key) {
    const JSONObjectPtr stored = DataCache::GetJSONObject(DataCacheKey(key));
    std::optional<std::string> text = stored ? stored["value"].ToOptionalText() : std::nullopt;
    State().cachedData[key] = text;
    return text;
}

void DataSave::Clear(const std::string& key) {
    State().cachedData.erase(key);
    DataCache::RemoveOne(DataCacheKey(key));
    Push();
}

void DataSave::ClearCache() {
    State().cachedData.clear();
    for (const std::string& key : std::vector(State().cachedKey)) Clear(key);
}

Promise<APIResponsePtr> DataSave::Push() {
    const JSONObjectPtr values = JSONObject::Create();
    for (const auto& [key, text] : State().cachedData) {
        if (text) values->Add(key, *text);
    }
    return DataLoader::GetOne<APIResponse>({
        .route = PUSH_URL,
        .parameters = JSONObject::Create({{"custom_user_data", values}}),
    });
}

Promise<APIResponsePtr> DataSave::Pull() {
    const JSONObjectPtr parameters = JSONObject::Create();
    if (const JSONArrayPtr keys = DataCache::GetJSONArray(CACHE_KEY)) parameters->Set("containers_id", keys);
    return RequestHandler::Post(PULL_URL, parameters).Then([](const APIResponsePtr& response) {
        const JSONObjectPtr data = response->Data;
        if (!data || !data->Has("custom_user_data")) return response;
        const JSONObjectPtr values = data["custom_user_data"].ToObject();
        if (!values) throw FormatError("The backend's custom_user_data is not an object.");
        for (const auto& [key, value] : values->Members()) {
            RememberKey(key, false);
            const std::string text = value ? value->ToString() : "null";
            State().cachedData[key] = text;
            CacheText(key, text);
        }
        return response;
    });
}

void DataSave::SetMaxTimePush(int timePush) {
    Current().TimePushEnabled = timePush != DISABLED;
    if (timePush != DISABLED) Current().MAX_TIME_PUSH = timePush;
}

void DataSave::SetMaxSetPush(int setPush) {
    Current().SetPushEnabled = setPush != DISABLED;
    if (setPush != DISABLED) Current().MAX_SET_PUSH = setPush;
}

DataSave::PushSettings& DataSave::Current() { return State().settings; }

const std::vector<std::string>& DataSave::Keys() { return State().cachedKey; }

void DataSave::SetText(const std::string& key, std::string text) {
    DataSaveState& state = State();
    state.cachedData[key] = text;
    CacheText(key, text);
    RememberKey(key, true);
    ++state.currentNbSet;
    const double elapsed = std::chrono::duration<double>(Time::Wall() - state.lastPushDateTime).count();
    if ((state.settings.SetPushEnabled && state.currentNbSet >= state.settings.MAX_SET_PUSH) ||
        (state.settings.TimePushEnabled && elapsed >= state.settings.MAX_TIME_PUSH)) {
        Push();
        state.currentNbSet = 0;
        state.lastPushDateTime = Time::Wall();
    }
}

const std::optional<std::string>* DataSave::Text(const std::string& key) {
    const auto& data = State().cachedData;
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second;
}

void DataSave::RememberKey(const std::string& key, bool keepOnLogout) {
    std::vector<std::string>& keys = State().cachedKey;
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    const JSONArrayPtr stored = DataCache::GetJSONArray(CACHE_KEY);
    const JSONArrayPtr list = stored ? stored : JSONArray::Create();
    const std::vector<JSON> known = list->Children();
    if (std::ranges::none_of(known, [&](const JSON& item) { return item.ToText() == key; })) list->Add(key);
    DataCache::CacheJSONArray(CACHE_KEY, list, -1, TIME_UNIT::Milliseconds, keepOnLogout);
}

}  // namespace backend
