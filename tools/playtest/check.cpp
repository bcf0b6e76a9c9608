#include "tools/playtest/check.h"

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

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
    return JsonValue::Members{{"assets", counts[Content::Kind::ASSET]},
                              {"templates", counts[Content::Kind::TEMPLATE]},
                              {"scenes", counts[Content::Kind::SCENE]},
                              {"errors", Log::ErrorCount()}};
}

}  // namespace playtest
