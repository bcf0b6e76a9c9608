#pragma once

#include "analytics/attribution/register_types.h"
#include "analytics/center/register_types.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_provider.h"

namespace analytics {

/// The analytics center, the attribution services, and a provider that records what it is sent.
class AttributionTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterCenterTypes(types);
        RegisterAttributionTypes(types);
        RecordingProvider<>::Register(types);
    }
};

}  // namespace analytics
