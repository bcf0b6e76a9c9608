#include "tools/playtest/check.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/level/level_data.h"

namespace playtest {

namespace {

/// Enough for its components to start and to take their first steps.
constexpr int FRAMES_FOR_A_SCENE = 3;

/// A template may be only a part of something, such as a hero without an army. So its copy is made where no hook
/// runs; the scenes show whether the wholes work.
void CreateTemplate(const std::string& path) {
    const Ref<SceneObject> holder = SceneObject::Create("Templates");
    holder->SetActive(false);
    Destroy(holder);
    Instantiate(Content::Load<SceneObject>(path), {.parent = holder->GetTransform()});
}

/// A level gives each army a tower, which falls when the army is beaten, and sites to build on. Without them a match
/// cannot be won, or there is nothing to do in it.
void CheckLevels() {
    for (const Ref<LevelData>& level : Content::LoadAll<LevelData>()) {
        const std::string& path = level->scene.ScenePath();
        const auto fault = [&](std::string_view why) {
            Log::Error(fmt::format("{}: LevelData.scene: {} {}", level->Path(), path, why));
        };
        const Ref<SceneObject> scene = Content::TryLoad<SceneObject>(path);
        if (!scene) {
            fault("is no scene");
            continue;
        }
        const auto buildings = scene->GetComponentsInChildren<BuildingController>(Inactive::INCLUDE);
        const auto towers = std::ranges::count_if(buildings, [](const Ref<BuildingController>& building) {
            return bool(building->GetSceneObject().GetComponent<TowerDefense>());
        });
        if (towers == 0) fault("has no tower, so no army can be beaten");
        if (std::cmp_equal(towers, buildings.size())) fault("has no building site, so no army can build");
    }
}

void CreateScene(GameRun& run, const std::string& path) {
    const Ref<Scene> scene = Scenes::Find(path) ? nullptr : Scenes::Load(path);
    for (int i = 0; i < FRAMES_FOR_A_SCENE; ++i) run.Step();
    Scenes::Unload(scene);
    run.Step();
}

}  // namespace

JsonValue CheckContent(GameRun& run) {
    std::map<Content::Kind, int> counts;
    for (const auto& [path, kind] : Content::List()) {
        ++counts[kind];
        try {
            Content::Load<Object>(path);
            if (kind == Content::Kind::TEMPLATE) CreateTemplate(path);
            if (kind == Content::Kind::SCENE) CreateScene(run, path);
        } catch (const Error& error) {
            Log::Error(error.what());
        }
    }
    try {
        CheckLevels();
    } catch (const Error& error) {
        Log::Error(error.what());
    }
    return JsonValue::Members{{"assets", counts[Content::Kind::ASSET]},
                              {"templates", counts[Content::Kind::TEMPLATE]},
                              {"scenes", counts[Content::Kind::SCENE]},
                              {"errors", Log::ErrorCount()}};
}

}  // namespace playtest
