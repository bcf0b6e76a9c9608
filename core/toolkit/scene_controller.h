#pragma once

#include <string_view>

#include "core/layer.h"
#include "engine/async/promise.h"
#include "engine/scene/transform.h"

namespace core {

/// On the first root of a scene: sets the scene up once `LoadSceneAsync` has loaded and placed it.
class ASceneController : public Component {
public:
    static void Describe(Type<ASceneController>& type);

    /// Adds the scene, moves its first root to `position`, and gives that root, if there is one. With `merge` its
    /// objects join the main scene. Rejects when the scene does not load or `InitScene` throws.
    static Promise<Ref<Transform>> LoadSceneAsync(std::string_view sceneName, const Vec3& position, bool merge);
    static Promise<Ref<Transform>> LoadSceneAsync(std::string_view sceneName, bool merge) {
        return LoadSceneAsync(sceneName, Vec3(0), merge);
    }

    virtual void InitScene() = 0;
};

}  // namespace core
