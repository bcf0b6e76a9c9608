#pragma once

#include "engine/scene/transform.h"
#include "gameplay/layer.h"

namespace gameplay {

namespace Utils {

/// Moves a whole tree of scene objects to one layer.
struct SceneObjectUtils {
    /// A missing object is left alone.
    static void SetLayerRecursively(const Ref<SceneObject>& object, int newLayer) {
        if (!object) return;
        for (const auto& each : object->GetComponentsInChildren<Transform>(Inactive::INCLUDE)) {
            each->GetSceneObject().SetLayer(newLayer);
        }
    }
};

}  // namespace Utils

}  // namespace gameplay
