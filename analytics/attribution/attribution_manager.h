#pragma once

#include <memory>

#include "analytics/attribution/conversion_value_controller.h"
#include "analytics/attribution/native_attribution.h"
#include "analytics/layer.h"
#include "core/services/service.h"

namespace analytics {

/// Keeps the attribution conversion value, which only ever rises, and mirrors it to analytics as user properties.
/// The platform side here accepts nothing, so the service in effect restores the kept value.
class AttributionManager : public Object, public IService {
public:
    static void Describe(Type<AttributionManager>& type);

    AttributionManager();
    ~AttributionManager() override;

    /// Always `SUCCESS`: a failure is logged.
    ServiceStatus Init() override;
    /// Forgets the kept value, but not the one in memory.
    void Reset() override;

    /// -1 for none.
    int GetConversionValue() const { return _conversionValue; }
    /// Without an analytics event.
    void DirectSetConversionValue(int value);
    void SetConversionValue(int value);

    std::string conversionValueCacheKey = "CONVERSION_VALUE_LAST_VALUE";
    std::string formulaNaming = "decision tree";

private:
    int _conversionValue = 0;
    std::unique_ptr<INativeAttribution> _nativeAttribution;
    std::unique_ptr<ConversionValueController> _conversionValueController;
};

}  // namespace analytics
