/*
 * Reports menus, sessions and network reachability through the center. OpenMenu and CloseMenu
 * first call Init, which on its first run raises the stored session count and sends it along with
 * the reachability, so these two come before any menu event. The name of the open menu is kept in
 * the center, but the time of its opening is kept here.
 */
#include "analytics/center/common_events.h"

#include "analytics/center/analytics_center.h"
#include "analytics/center/counting.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/game_timer.h"
#include "engine/engine.h"
#include "engine/system/device.h"

namespace analytics {
namespace {

struct CommonEventsState {
    int sessionCount = 0;
    bool alreadyInit = false;
    float lastOpenedMenuTime = 0;
};

CommonEventsState& State() { return Engine::Slot<CommonEventsState>(); }

const char* NameOf(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::CARRIER_DATA_NETWORK: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::LOCAL_AREA_NETWORK: return "ReachableViaLocalAreaNetwork";
        default: return "NotReachable";
    }
}

}  // namespace

void CommonEvents::Init() {
    // The flag is set before the work below, so a call that comes back here meanwhile returns at
    // once.
    if (std::exchange(State().alreadyInit, true)) return;
    constexpr const char* MEMBER = "sessionCount";
    const JSONObjectPtr saved = DataCache::GetJSONObject(CACHE_KEY);
    // With nothing saved the count becomes 1; a saved 4 becomes 5.
    State().sessionCount = OneMore(saved ? saved[MEMBER].ToInt() : 0);
    const JSONObjectPtr record = JSONObject::Create({{MEMBER, State().sessionCount}});
    DataCache::CacheJSONObject(CACHE_KEY, record, -1, TIME_UNIT::Milliseconds, /*keepOnLogout=*/true);
    Reachability();
    SessionCountEvent();
}

void CommonEvents::OpenMenu(const std::string& menu) {
    Init();
    AnalyticsCenter& center = AnalyticsCenter::Get();
    // Has to come before the two assignments, because CloseMenu measures from the opening time of
    // the old menu. If that was 10 and it is now 25, the close event carries 15.
    if (!center.lastOpenedMenuName.empty()) CloseMenu(center.lastOpenedMenuName);
    center.lastOpenedMenuName = menu;
    State().lastOpenedMenuTime = GameTimer::GetTime();
    center.SendGamePlayEvent("open menu", 1, {{"menu", menu}});
}

void CommonEvents::CloseMenu(const std::string& menu) {
    Init();
    const float time = GameTimer::GetTime() - State().lastOpenedMenuTime;
    AnalyticsCenter::Get().SendGamePlayEvent("close menu", time, {{"menu", menu}, {"time", time}});
}

void CommonEvents::Reachability() {
    AnalyticsCenter::Get().SendGamePlayEvent("reachability", 1, {{"status", NameOf(Device::Reachability())}});
}

void CommonEvents::SessionCountEvent() {
    constexpr const char* KEY = "session count";
    const auto providers = AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE);
    AnalyticsCenter::Get().SendEvent(KEY, providers, static_cast<float>(State().sessionCount));
    // The same count goes out twice to the same providers, as the value of an event and as a
    // property of the user.
    AnalyticsCenter::Get().SetUserProperty(KEY, State().sessionCount, providers);
}

void CommonEvents::SessionTimeEvent() {
    // Does not call Init, so this event alone does not begin a session.
    AnalyticsCenter::Get().SendGamePlayEvent("session time", GameTimer::GetTime());
}

}  // namespace analytics
