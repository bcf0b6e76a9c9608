/*
 * Gives the core tests a fixture that registers the core types with the engine's registry, and
 * shorter matcher names.
 */
#pragma once

#include "core/layer.h"
#include "tests/support/engine_test.h"

namespace core {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class CoreTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterCoreTypes(types); }
};

}  // namespace core
