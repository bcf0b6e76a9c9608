#pragma once

#include "backend/requests/api_response.h"
#include "engine/system/settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace backend {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::Not;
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

    /// Waits, and gives the failure.
    std::exception_ptr FailureOf(const AsyncResult& result) {
        Settle(result);
        EXPECT_TRUE(result.IsFaulted());
        return result.Failure();
    }

    /// None for a failure that is no backend error.
    static std::optional<ERROR_STATUS> CodeOf(const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const TarvexError& error) {
            return error.Code;
        } catch (...) {
            return std::nullopt;
        }
    }
};

}  // namespace backend
