#pragma once

#include <vector>

#include "game/layer.h"
#include "gameplay/effects/effect.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

/// Shows one of several visuals, chosen by how far something has got.
class AssetsSwapper : public EntityBehavior {
public:
    static void Describe(Type<AssetsSwapper>& type);

    /// 0 shows the first state and 1 the last. A change to any but the first plays the effects.
    void UpdateAsset(float coef);

protected:
    void OnCreated() override;

    Ref<Transform> _assetsParent;
    EffectsList _updateEffects;
    std::vector<Ref<SceneObject>> _assetStates;

    int _prevIndex = -1;
};

}  // namespace game
