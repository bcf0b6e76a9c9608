#include "core/toolkit/singleton.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace core {

SceneSingletonState::SceneSingletonState() : quitting(Engine::Current().IsQuitting()) {
    Engine::Current().quitting.AddListener({this, &SceneSingletonState::OnQuitting});
}

Ref<Component> SceneSingletonState::FindOrCreate(const TypeInfo& type) {
    if (quitting) {
        Log::Warning(
            fmt::format("[LudexSingleton] Instance '{}' already destroyed on application quit. Won't create again - "
                        "returning null.",
                        type.name));
        return {};
    }

    const std::vector<Ref<Component>> found = FindComponents(type);
    if (found.empty()) {
        const Ref<SceneObject> object = SceneObject::Create("~" + type.name);
        Scenes::KeepAcrossLoads(*object);
        instance = object->AddComponent(type);
        Log::Info(fmt::format(
            "[LudexSingleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.",
            type.name, object->ToString()));
        return instance;
    }

    instance = found.front();
    if (found.size() > 1) {
        Log::Error(
            "[LudexSingleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
    } else {
        Scenes::KeepAcrossLoads(instance->GetSceneObject());
        Log::Info("[LudexSingleton] Using instance already created: " + instance->Name());
    }
    return instance;
}

void SceneSingletonState::OnInstanceDestroyed(const Component& destroyed) {
    if (destroyed.GetSceneObject().GetScene() == &Scenes::Kept()) quitting = true;
    instance = nullptr;
}

Ref<DataAsset> FetchSettingsAsset(const TypeInfo& type) {
    const std::string name(type.ShortName());
    const auto load = [&](const std::string& path) { return dynamic_cast<DataAsset*>(Content::TryLoad(path, type)); };

    if (DataAsset* named = load(name)) return named;
    if (const auto loaded = Content::FindLoaded(type); !loaded.empty()) return loaded.front();
    if (DataAsset* filed = load("VessorData/" + name)) return filed;
    return Content::Create(type, name);
}

}  // namespace core
