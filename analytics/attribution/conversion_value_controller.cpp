/*
 * Records when the game was first run and, half a second after construction, sets the conversion
 * value to 0 if the install is no more than a day old. The constructor reads or creates the
 * install time before it calls `Init`, which copies that time into the delayed call. `Expired`
 * does the comparison both for that call and for `HasExpired`.
 */
#include "analytics/attribution/conversion_value_controller.h"

#include "analytics/attribution/attribution_manager.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/main_thread_executor.h"
#include "engine/async/task.h"

namespace analytics {
namespace {

constexpr double FIRST_VALUE_DELAY_SECONDS = 0.5;
constexpr int FIRST_DAY_HOURS = 24;
constexpr std::int64_t MILLISECONDS_PER_HOUR = 3'600'000;

}  // namespace

ConversionValueController::ConversionValueController(const Ref<AttributionManager>& manager,
                                                     std::optional<ConfigFile> config)
    : _manager(manager), _config(std::move(config)) {
    const JSON kept = DataCache::GetValue(FIRST_INSTALL_KEY, {}, false, ENVIRONMENT::PRODUCTION);
    _firstInstall = kept ? kept->AsLong() : -1;
    if (_firstInstall == -1) {
        _firstInstall = DataCache::GetTimeStamp();
        DataCache::CacheValue(FIRST_INSTALL_KEY, _firstInstall, -1, TIME_UNIT::Milliseconds, false,
                              ENVIRONMENT::PRODUCTION);
    }
    Init();
}

// The continuation holds copies and not `this`, so the controller may be gone when the delay ends.
void ConversionValueController::Init() {
    // The delay is waited for on the main thread, so the value is set there too.
    Delay(FIRST_VALUE_DELAY_SECONDS).Then([manager = _manager, installed = _firstInstall] {
        if (manager && !Expired(installed, FIRST_DAY_HOURS)) manager->DirectSetConversionValue(0);
    });
}

bool ConversionValueController::Expired(std::int64_t firstInstall, int trackedTime) {
    // The constant is 64-bit, so the product is too; 597 hours would overflow 32 bits. For 24
    // hours the limit is 86,400,000 ms, and exactly that much has not yet expired.
    return DataCache::GetTimeStamp() - firstInstall > trackedTime * MILLISECONDS_PER_HOUR;
}

bool ConversionValueController::HasExpired(int trackedTime) const {
    if (trackedTime == -1) trackedTime = _config ? _config->trackedTime : -1;
    return Expired(_firstInstall, trackedTime);
}

std::optional<std::string> ConversionValueController::Version() const {
    return _config ? std::optional(_config->version) : std::nullopt;
}

}  // namespace analytics
