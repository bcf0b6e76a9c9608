#pragma once

#include "gameplay/layer.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/engine_test.h"

namespace gameplay {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class GameplayTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterGameplayTypes(types);
    }

    /// The `T` on the object at that path below `root`.
    template <class T>
    static Ref<T> At(const Ref<SceneObject>& root, std::string_view path) {
        return root->GetTransform().Find(path)->GetComponent<T>();
    }
};

}  // namespace gameplay
