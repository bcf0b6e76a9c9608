#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "game/layer.h"
#include "tests/support/engine_test.h"

namespace game {

/// An engine that knows every type that the shipped content names.
class GameTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterCoreTypes(types);
        RegisterGameplayTypes(types);
        RegisterAnalyticsTypes(types);
        RegisterGameTypes(types);
    }

    /// Loads an empty level named `name` whose first root, "Field", holds the spawn root and quadtrees that cover
    /// `size` around the origin. `more` are further objects, each after a comma.
    static Ref<Scene> LoadField(const std::string& name, float size, std::string_view more = "") {
        Content::Define(name, fmt::format(R"({{"objects": {{
            "Field": {{"components": {{
                "InGameSpawnerRootSetter": {{}},
                "CharacterEntityRuntimeDataQuadtreeSystem": {{"_bounds": [{0}, {0}, {1}, {1}]}},
                "ObstaclesQuadTreeSystem": {{"_bounds": [{0}, {0}, {1}, {1}]}}}}}}{2}}}}})",
                                          -size / 2, size, more));
        return Scenes::Load(name);
    }
};

}  // namespace game
