#include "core/toolkit/scene_controller.h"

#include "engine/scene/scene.h"

namespace core {
namespace {

Ref<Transform> SetUp(const Ref<Scene>& scene, const Vec3& position, bool merge) {
    const std::vector<Ref<SceneObject>> roots = scene->Roots();
    if (roots.empty()) return {};

    Transform& root = roots.front()->GetTransform();
    root.SetPosition(position);
    if (merge) Scenes::Merge(scene, Scenes::Main());
    if (const auto controller = root.GetComponent<ASceneController>()) controller->InitScene();
    return root;
}

}  // namespace

void ASceneController::Describe(Type<ASceneController>& type) { type.Name("Tarvex.Tools.Ludex.ASceneController"); }

Promise<Ref<Transform>> ASceneController::LoadSceneAsync(std::string_view sceneName, const Vec3& position, bool merge) {
    const Promise<Ref<Transform>> root;
    Scenes::LoadAsync(sceneName, [root, position, merge, name = std::string(sceneName)](Ref<Scene> scene) {
        if (scene) {
            root.SettleWith([&] { return SetUp(scene, position, merge); });
        } else {
            root.Reject(ContentError("The scene " + name + " did not load"));
        }
    });
    return root;
}

}  // namespace core
