#pragma once

#include "backend/layer.h"
#include "engine/system/settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace backend {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class BackendTest : public EngineTest {
protected:
    static void SetUpTestSuite() { setenv("no_proxy", "*", 1); }
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterBackendTypes(types);
    }

    /// Waits for a promise or a task that settles over the network.
    void Settle(const AsyncResult& result) {
        ASSERT_TRUE(Await([&] { return result.IsDone(); }));
    }
};

}  // namespace backend
