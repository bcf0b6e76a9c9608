/*
 * Restores the kept conversion value at start, passes new values to the platform side, and reports
 * what that side accepted. `Init` must run first: until it has made the platform object,
 * `DirectSetConversionValue` returns at once. `SetConversionValue` builds on that method and adds
 * a gameplay event. They share `_conversionValue`, which the cache carries from one run to the
 * next.
 */
#include "analytics/attribution/attribution_manager.h"

#include "analytics/center/analytics_center.h"
#include "core/storage/data_cache.h"
#include "engine/system/log.h"

namespace analytics {

void AttributionManager::Describe(Type<AttributionManager>& type) {
    type.Name("Tarvex.Services.Attribution.AttributionManager").Base<IService>();
}

AttributionManager::AttributionManager() = default;
AttributionManager::~AttributionManager() = default;

ServiceStatus AttributionManager::Init() {
    _nativeAttribution = std::make_unique<EditorAttribution>();
    try {
        if (_nativeAttribution->IsAffected()) {
            const JSON kept = DataCache::GetValue(conversionValueCacheKey, {}, false, ENVIRONMENT::PRODUCTION);
            // With -1 for none, a first value of 0 still passes the `>=` test in
            // `DirectSetConversionValue`; with 0 here it would be turned away.
            _conversionValue = kept ? kept->AsInt() : -1;
            _nativeAttribution->Init();
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return ServiceStatus::SUCCESS;
}

void AttributionManager::Reset() { DataCache::RemoveOne(conversionValueCacheKey, ENVIRONMENT::PRODUCTION); }

void AttributionManager::DirectSetConversionValue(int value) {
    if (!_nativeAttribution || !_nativeAttribution->IsAffected() || _conversionValue >= value) return;
    const int accepted = _nativeAttribution->SetConversionValue(value);
    if (accepted == _conversionValue) return;
    _conversionValue = accepted;
    if (accepted != value) {
        Log::Warning("ConversionValue: \"" + std::to_string(value) + "\" was trying to be sent to Apple.");
    }
    DataCache::CacheValue(conversionValueCacheKey, accepted, -1, TIME_UNIT::Milliseconds, false,
                          ENVIRONMENT::PRODUCTION);
    // `Get` throws when the center is missing; by now the value is already held and cached.
    AnalyticsCenter& center = AnalyticsCenter::Get();
    center.SetUserProperty("conversion value", _conversionValue, AnalyticsCenter::GetGamePlayProviders());
    center.SetUserProperty("conv value version", formulaNaming, AnalyticsCenter::GetGamePlayProviders());
}

void AttributionManager::SetConversionValue(int value) {
    DirectSetConversionValue(value);
    // Built after the call, so the event carries the value now held, and it is sent even when the
    // request changed nothing: with 4 held, a request for 2 reports 4.
    EventParameters parameters{{"conversion value", _conversionValue}, {"formula", formulaNaming}};
    if (_conversionValueController) {
        if (const std::optional<std::string> version = _conversionValueController->Version()) {
            parameters.Set("version", *version);
        }
    }
    AnalyticsCenter::Get().SendGamePlayEvent("conversion value update", 1, std::move(parameters));
}

}  // namespace analytics
