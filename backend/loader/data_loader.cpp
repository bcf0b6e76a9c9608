#include "backend/loader/data_loader.h"

#include "backend/requests/request_handler.h"
#include "engine/net/http.h"

namespace backend {
namespace {

struct LoaderState {
    std::optional<RequestsPool> pool;
};

bool Gated(const DataLoader::Load& load) { return !load.adminUse && load.route.find("public") == std::string::npos; }

/// Steps 2 to 5 of a network load, and the pooling of a request that found no host.
template <class T, class Extract>
Promise<T> Fetch(const DataLoader::Load& load, Extract extract) {
    const Promise<bool> flushed =
        load.poolRequest ? DataLoader::FlushRequestsPool(false) : Promise<bool>::Resolved(true);
    return flushed
        .Then([load] {
            if (load.adminUse) {
                return RequestHandler::PostAsAdmin(load.route, {.serverUrl = load.serverUrl,
                                                                .parameters = load.parameters,
                                                                .useOrgSlug = load.useOrgSlug,
                                                                .useAppSlug = load.useAppSlug,
                                                                .file = load.file});
            }
            return RequestHandler::Post(load.route, load.parameters, load.needSDKInitialized, load.file);
        })
        .Then(extract)
        .Catch([load](const std::exception_ptr& failure) {
            if (load.poolRequest && MessageOf(failure) == Http::CANNOT_RESOLVE_HOST) {
                DataLoader::REQUESTS_POOL().AddRequest(
                    std::make_shared<APIRequest>(load.route, load.parameters, load.useAppSlug));
            }
            return Promise<T>::Rejected(failure);
        });
}

}  // namespace

RequestsPool& DataLoader::REQUESTS_POOL() {
    std::optional<RequestsPool>& pool = Engine::Slot<LoaderState>().pool;
    if (!pool) pool.emplace();
    return *pool;
}

Promise<JSONArrayPtr> DataLoader::GetJSONArray(const Load& load) {
    ExpiringEntries::Entry entry;
    if (load.cacheKey && !Skips(load)) {
        if (JSONArrayPtr valid = DataCache::GetJSONArray(*load.cacheKey, entry, false, load.environment)) {
            return Promise<JSONArrayPtr>::Resolved(valid);
        }
    }
    struct Context {
        JSONArrayPtr dataArray;
        bool cachedInternetData = false;
    };
    const auto context = std::make_shared<Context>();
    const Promise<JSONArrayPtr> network = GetInternetArray(load, true).Then([context, load](const JSONArrayPtr& array) {
        context->dataArray = array;
        if (load.cacheKey) {
            DataCache::CacheJSONArray(*load.cacheKey, array, load.nbCacheTime, load.timeUnit, false, load.environment);
        }
        context->cachedInternetData = true;
        return array;
    });
    if (entry && entry->GetJSONArray()) {
        Unwatched(network);
        return Promise<JSONArrayPtr>::Resolved(entry->GetJSONArray());
    }
    Promise<JSONArrayPtr> answer = network;
    if (const JSON builtIn = BuiltIn(load); builtIn && builtIn->IsArray()) {
        Unwatched(network);
        answer = Promise<JSONArrayPtr>::Resolved(builtIn->AsArray());
    }
    return answer.Then([context, load](const JSONArrayPtr& atHand) {
        if (context->dataArray) return context->dataArray;
        context->dataArray = atHand;
        if (load.cacheKey && !context->cachedInternetData) {
            DataCache::CacheJSONArray(*load.cacheKey, atHand, load.nbCacheTime, load.timeUnit, false, load.environment);
        }
        return atHand;
    });
}

Promise<JSONArrayPtr> DataLoader::GetInternetArray(const Load& load, bool isList) {
    if (Gated(load)) return Promise<JSONArrayPtr>::Rejected(Error("OFFLINE SELECTED"));
    return Fetch<JSONArrayPtr>(load, [load, isList](const APIResponsePtr& response) -> JSONArrayPtr {
        if (isList) {
            if (!load.dataKey) throw Error("dataKey should be defined");
            return response->Data[*load.dataKey]->AsArray();
        }
        const JSONObjectPtr one = load.dataKey ? response->Data[*load.dataKey]->AsObject() : response->Data;
        return JSONArray::Create({one});
    });
}

Promise<JSONObjectPtr> DataLoader::GetInternetObject(const Load& load) {
    if (Gated(load)) return Promise<JSONObjectPtr>::Rejected(Error("SETUP NO INTERNET"));
    return Fetch<JSONObjectPtr>(load, [load](const APIResponsePtr& response) {
        return load.dataKey ? response->Data[*load.dataKey]->AsObject() : response->Data;
    });
}

JSON DataLoader::BuiltIn(const Load& load) {
    if (!load.pathInStreamingAssets || Skips(load)) return nullptr;
    return VessorStaticData::Instance()->GetJSON(*load.pathInStreamingAssets);
}

void DataLoader::Unwatched(const AsyncResult& request) {
    request.State().WhenSettled([](ResultState& state) { state.Failure(); });
}

}  // namespace backend
