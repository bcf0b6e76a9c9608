#pragma once

#include <optional>
#include <string>

#include "backend/loader/requests_pool.h"
#include "backend/requests/form_file.h"
#include "core/services/environment.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/vessor_static_data.h"

namespace backend {

/// JSON data and typed records from our backend, with the cache in front and a built-in copy behind: a valid entry
/// answers at once; an expired one answers at once with its stale data while the request refreshes it; with no entry
/// the built-in copy answers while the request runs on; otherwise the answer waits for the network. Only back-office
/// calls and public routes go out. Main thread only.
class DataLoader {
public:
    /// One load. `adminUse` with `forceReset` skips the cache and the built-in copy; `forceReset` alone does nothing.
    struct Load {
        std::string route;
        /// The member of the reply's data that holds the payload.
        std::optional<std::string> dataKey;
        std::optional<std::string> serverUrl;
        JSONObjectPtr parameters;
        /// None: nothing is cached.
        std::optional<std::string> cacheKey;
        bool useOrgSlug = true;
        bool useAppSlug = true;
        /// The key of the built-in copy in `VessorStaticData`.
        std::optional<std::string> pathInStreamingAssets;
        bool adminUse = false;
        /// Flush the pool first, and pool the request if the host cannot be resolved.
        bool poolRequest = false;
        bool forceReset = false;
        bool needSDKInitialized = true;
        std::optional<FormFile> file;
        std::int64_t nbCacheTime = 3;
        TIME_UNIT timeUnit = TIME_UNIT::Hours;
        std::optional<ENVIRONMENT> environment;
    };

    static RequestsPool& REQUESTS_POOL();
    static Promise<bool> FlushRequestsPool(bool isSDKInit) { return REQUESTS_POOL().Flush(isSDKInit); }

    static Promise<JSONArrayPtr> GetJSONArray(const Load& load);
    template <class T>
    static Promise<RecordList<T>> GetData(const Load& load, bool isList);
    template <class T>
    static Promise<RecordList<T>> GetList(const Load& load) {
        return GetData<T>(load, true);
    }
    /// None for an empty list.
    template <class T>
    static Promise<std::shared_ptr<T>> GetOne(const Load& load) {
        return GetData<T>(load, false).Then([](const RecordList<T>& list) { return list.empty() ? nullptr : list[0]; });
    }
    template <class T>
    static Promise<RecordDictionary<T>> GetMap(const Load& load);

    /// From the network alone. A list needs a `dataKey`.
    static Promise<JSONArrayPtr> GetInternetArray(const Load& load, bool isList);
    static Promise<JSONObjectPtr> GetInternetObject(const Load& load);

private:
    static bool Skips(const Load& load) { return load.adminUse && load.forceReset; }
    /// The built-in copy, if it is of that kind.
    static JSON BuiltIn(const Load& load);
    /// A request behind an early answer has nobody to tell of its failure.
    static void Unwatched(const AsyncResult& request);
};

template <class T>
Promise<RecordList<T>> DataLoader::GetData(const Load& load, bool isList) {
    using Records = RecordList<T>;
    ExpiringEntries::Entry entry;
    if (load.cacheKey && !Skips(load)) {
        if (auto valid = DataCache::GetList<T>(*load.cacheKey, entry, false, load.environment)) {
            return Promise<Records>::Resolved(std::move(*valid));
        }
    }
    struct Context {
        std::optional<Records> dataList;
        bool cachedInternetData = false;
    };
    const auto context = std::make_shared<Context>();
    const Promise<Records> network = GetInternetArray(load, isList).Then([context, load](const JSONArrayPtr& array) {
        Records records = JSONExtensions::ConvertIntoList<T>(array).value_or(Records{});
        if (load.cacheKey) {
            ExpiringEntries::Entry old;
            std::optional<Records> known = DataCache::GetList<T>(*load.cacheKey, old, false, load.environment);
            if (!known && old) known = old->ConvertToList<T>();
            for (auto& record : records) {
                if (!record || !known) continue;
                for (const auto& previous : *known) {
                    if (previous && record->IsSame(*previous)) {
                        previous->Update(*record);
                        record = previous;
                        break;
                    }
                }
            }
            DataCache::CacheList(*load.cacheKey, records, load.nbCacheTime, load.timeUnit, false, load.environment);
        }
        context->cachedInternetData = true;
        context->dataList = records;
        return records;
    });
    if (entry && entry->GetJSONArray()) {
        Unwatched(network);
        return Promise<Records>::Resolved(entry->ConvertToList<T>().value_or(Records{}));
    }
    Promise<Records> answer = network;
    if (const JSON builtIn = BuiltIn(load); builtIn && builtIn->IsArray()) {
        Unwatched(network);
        answer = Promise<Records>::Resolved(JSONExtensions::ConvertIntoList<T>(builtIn->AsArray()).value_or(Records{}));
    }
    return answer.Then([context, load](const Records& atHand) {
        if (context->dataList) return *context->dataList;
        context->dataList = atHand;
        if (load.cacheKey && !context->cachedInternetData) {
            DataCache::CacheList(*load.cacheKey, atHand, load.nbCacheTime, load.timeUnit, false, load.environment);
        }
        return atHand;
    });
}

template <class T>
Promise<RecordDictionary<T>> DataLoader::GetMap(const Load& load) {
    using Map = RecordDictionary<T>;
    if (load.cacheKey && !Skips(load)) {
        if (auto valid = DataCache::GetDictionary<T>(*load.cacheKey, false, load.environment)) {
            return Promise<Map>::Resolved(std::move(*valid));
        }
    }
    struct Context {
        bool cachedInternetData = false;
    };
    const auto context = std::make_shared<Context>();
    Load withoutFile = load;
    withoutFile.file.reset();
    Promise<JSONObjectPtr> answer = GetInternetObject(withoutFile).Then([context, load](const JSONObjectPtr& json) {
        if (load.cacheKey) {
            DataCache::CacheDictionary(*load.cacheKey, JSONExtensions::ConvertIntoDictionary<T>(json), load.nbCacheTime,
                                       load.timeUnit, false, load.environment);
        }
        context->cachedInternetData = true;
        return json;
    });
    if (const JSON builtIn = BuiltIn(load); builtIn && builtIn->IsObject()) {
        Unwatched(answer);
        answer = Promise<JSONObjectPtr>::Resolved(builtIn->AsObject());
    }
    return answer.Then([context, load](const JSONObjectPtr& atHand) {
        if (load.cacheKey && context->cachedInternetData) {
            if (auto cached = DataCache::GetDictionary<T>(*load.cacheKey, false, load.environment)) return *cached;
        }
        Map map = JSONExtensions::ConvertIntoDictionary<T>(atHand);
        if (load.cacheKey && !context->cachedInternetData) {
            DataCache::CacheDictionary(*load.cacheKey, map, load.nbCacheTime, load.timeUnit, false, load.environment);
        }
        return map;
    });
}

}  // namespace backend
