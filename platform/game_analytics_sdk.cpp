#include "platform/game_analytics_sdk.h"

#include "engine/engine.h"
#include "engine/system/error.h"

namespace platform {
namespace {

struct InstalledSdk {
    std::shared_ptr<GameAnalyticsSdk> sdk = std::make_shared<DesktopGameAnalyticsSdk>();
};

}  // namespace

GameAnalyticsSdk& GameAnalyticsSdk::Current() { return *Engine::Slot<InstalledSdk>().sdk; }

void GameAnalyticsSdk::Install(std::shared_ptr<GameAnalyticsSdk> sdk) {
    if (!sdk) throw ArgumentNullError("sdk");
    Engine::Slot<InstalledSdk>().sdk = std::move(sdk);
}

}  // namespace platform
