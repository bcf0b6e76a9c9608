/*
 * Both statics go through one `Installed` holder, so what `Install` puts there is what `Current`
 * hands out.
 */
#include "platform/adjust_sdk.h"

#include "platform/installed.h"

namespace platform {
namespace {

using Implementation = Installed<AdjustSdk, DesktopAdjustSdk>;

}  // namespace

AdjustSdk& AdjustSdk::Current() { return Implementation::Current(); }

void AdjustSdk::Install(std::shared_ptr<AdjustSdk> sdk) { Implementation::Install(std::move(sdk), "sdk"); }

}  // namespace platform
