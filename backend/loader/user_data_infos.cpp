#include "backend/loader/user_data_infos.h"

#include "core/storage/data_cache.h"
#include "engine/engine.h"
#include "engine/system/app_info.h"

namespace backend {

UserDataInfos& UserDataInfos::Instance() {
    struct Held {
        Held() { infos.SaveFirstVersionPlayed(); }
        UserDataInfos infos;
    };
    return Engine::Slot<Held>().infos;
}

void UserDataInfos::SaveFirstVersionPlayed() {
    if (DataCache::HasDataKey(FIRST_VERSION_PLAYED)) return;
    IsFirstSession = true;
    DataCache::CacheValue(FIRST_VERSION_PLAYED, JSON(std::string(AppInfo::Version())), -1, TIME_UNIT::Milliseconds);
}

}  // namespace backend
