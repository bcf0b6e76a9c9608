#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/loader/json_text.h"
#include "backend/requests/api_response.h"
#include "engine/async/promise.h"
#include "engine/system/time.h"

namespace backend {

/// Reading a key that the player's data does not hold.
class UndefinedKeyException : public Error {
public:
    explicit UndefinedKeyException(const std::string& key)
        : Error("YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → " + key) {}
};

/// The player's own key-value data: each value as JSON text, mirrored in the cache so that it survives a restart,
/// and exchanged with the backend, which receives the whole store after a number of writes or of seconds.
/// Main thread only.
class DataSave {
public:
    static constexpr const char* CACHE_KEY = "data_save_key";
    static constexpr const char* CACHE_USER_KEY = "user_data";
    static constexpr const char* PULL_URL = "/custom_user_data/get";
    static constexpr const char* PUSH_URL = "/custom_user_data/send";
    static constexpr int DEFAULT_MAX_TIME_PUSH = 30;
    static constexpr int DEFAULT_MAX_SET_PUSH = 10;
    static constexpr int DISABLED = 2147483647;

    struct PushSettings {
        bool TimePushEnabled = true;
        bool SetPushEnabled = true;
        /// Seconds.
        int MAX_TIME_PUSH = DEFAULT_MAX_TIME_PUSH;
        /// Writes.
        int MAX_SET_PUSH = DEFAULT_MAX_SET_PUSH;
    };

    template <class T>
    static T Set(const std::string& key, const T& data) {
        SetText(key, ToJsonText(data));
        return data;
    }
    template <class T>
    static T Get(const std::string& key) {
        if (!ExistInRam(key) && ExistInCache(key)) RetrieveFromCache(key);
        if (!ExistInRam(key)) throw UndefinedKeyException(key);
        return FromJsonText<T>(**Text(key));
    }
    template <class T>
    static T Get(const std::string& key, const T& defaultValue) {
        return Exist(key) ? Get<T>(key) : defaultValue;
    }

    static bool Exist(const std::string& key) { return ExistInRam(key) || ExistInCache(key); }
    static bool ExistInRam(const std::string& key);
    static bool ExistInCache(const std::string& key);
    static std::optional<std::string> RetrieveFromCache(const std::string& key);
    static std::string DataCacheKey(const std::string& key) { return std::string(CACHE_USER_KEY) + "_" + key; }

    /// The key stays known, here and in the stored list.
    static void Clear(const std::string& key);
    static void ClearCache();

    static Promise<APIResponsePtr> Push();
    static Promise<APIResponsePtr> Pull();

    static void SetMaxTimePush(int timePush);
    static void DisableTimePush() { Current().TimePushEnabled = false; }
    static void SetMaxSetPush(int setPush);
    static void DisableSetPush() { Current().SetPushEnabled = false; }
    static PushSettings& Current();

    /// The keys known in this run, in order.
    static const std::vector<std::string>& Keys();

private:
    static void SetText(const std::string& key, std::string text);
    static const std::optional<std::string>* Text(const std::string& key);
    /// Adds the key to the run's list and to the stored one, which keeps the keys of earlier runs.
    static void RememberKey(const std::string& key, bool keepOnLogout);
};

}  // namespace backend
