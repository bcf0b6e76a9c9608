/*
 * Fetches the advertising id from the platform and keeps it in two places: an engine slot for this
 * run and the data cache for later ones. `RetrieveAdvertisingId` fills both, and `GetIdfa` reads
 * the slot first and falls back to the cache.
 */
#include "analytics/attribution/idfa_android_bridge.h"

#include "analytics/attribution/idfa_internal_manager.h"
#include "core/storage/data_cache.h"
#include "engine/system/log.h"
#include "platform/advertising_id.h"

namespace analytics {
namespace {

struct KnownId {
    std::string idfa;
};

std::string& Idfa() { return Engine::Slot<KnownId>().idfa; }

}  // namespace

void IdfaAndroidBridge::Describe(Type<IdfaAndroidBridge>& type) {
    type.Name("Tarvex.Services.IDFA.IdfaAndroidBridge").Base<IdfaEditorBridge>();
}

std::string IdfaAndroidBridge::GetIdfa() {
    std::string& idfa = Idfa();
    // An empty slot means not known yet, so the cache is read again on each call until it yields
    // an id.
    if (idfa.empty()) {
        idfa = DataCache::GetValue(CONSENT_CACHE_KEY, {}, false, ENVIRONMENT::PRODUCTION).ToText();
    }
    return idfa;
}

void IdfaAndroidBridge::RetrieveAdvertisingId(Answer callback) {
    std::string id;
    try {
        id = platform::AdvertisingId::Retrieve();
    } catch (...) {
        LogCurrentException("[IDFA] The advertising id cannot be asked for");
        callback(USER_CONSENT::NotDetermined);
        return;
    }
    // Stored before the callback runs, so that the callback can already read a new id through
    // `GetIdfa`.
    Idfa() = id;
    if (!id.empty())
        DataCache::CacheValue(CONSENT_CACHE_KEY, id, -1, TIME_UNIT::Milliseconds, false, ENVIRONMENT::PRODUCTION);
    callback(id.empty() ? USER_CONSENT::Denied : USER_CONSENT::Authorized);
}

}  // namespace analytics
