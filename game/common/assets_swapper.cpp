/*
 * Maps a progress value to an index in a list of scene objects, activates that one alone and
 * remembers the index, so that further calls within the same step change nothing and play no
 * effects.
 */
#include "game/common/assets_swapper.h"

namespace game {

void AssetsSwapper::Describe(Type<AssetsSwapper>& type) {
    type.Name("Utils.AssetsSwapper")
        .Base<EntityBehavior>()
        .Field("_assetsParent", &AssetsSwapper::_assetsParent)
        .Field("_updateEffects", &AssetsSwapper::_updateEffects)
        .Field("_assetStates", &AssetsSwapper::_assetStates);
}

void AssetsSwapper::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_assetsParent, "_assetsParent");
}

void AssetsSwapper::UpdateAsset(float coef) {
    const int last = static_cast<int>(_assetStates.size()) - 1;
    // Rounds down, so the last state shows only at 1: with four states, 0.5 gives floor(3 * 0.5) =
    // 1. An empty list gives 0.
    const int index = FloorToInt(static_cast<float>(std::max(last, 0)) * Clamp01(coef));
    // `_prevIndex` starts at -1, so the first call always gets past this.
    if (index == _prevIndex) return;

    for (int i = 0; i <= last; ++i) _assetStates[i]->SetActive(i == index);
    if (index > 0) _updateEffects.Trigger();
    _prevIndex = index;
}

}  // namespace game
