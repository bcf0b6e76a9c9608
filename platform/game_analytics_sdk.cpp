/*
 * Binds the SDK interface to its per-engine holder, so both static calls share one slot and
 * installing null throws `ArgumentNullError`.
 */
#include "platform/game_analytics_sdk.h"

#include "platform/installed.h"

namespace platform {
namespace {

using Implementation = Installed<GameAnalyticsSdk, DesktopGameAnalyticsSdk>;

}  // namespace

GameAnalyticsSdk& GameAnalyticsSdk::Current() { return Implementation::Current(); }

void GameAnalyticsSdk::Install(std::shared_ptr<GameAnalyticsSdk> sdk) {
    Implementation::Install(std::move(sdk), "sdk");
}

}  // namespace platform
