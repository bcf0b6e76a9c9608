#include "platform/adjust_sdk.h"

#include "engine/engine.h"
#include "engine/system/error.h"

namespace platform {
namespace {

struct InstalledSdk {
    std::shared_ptr<AdjustSdk> sdk = std::make_shared<DesktopAdjustSdk>();
};

}  // namespace

AdjustSdk& AdjustSdk::Current() { return *Engine::Slot<InstalledSdk>().sdk; }

void AdjustSdk::Install(std::shared_ptr<AdjustSdk> sdk) {
    if (!sdk) throw ArgumentNullError("sdk");
    Engine::Slot<InstalledSdk>().sdk = std::move(sdk);
}

}  // namespace platform
