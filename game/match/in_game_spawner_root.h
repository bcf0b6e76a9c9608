#pragma once

#include "engine/content/data_asset.h"
#include "engine/scene/transform.h"
#include "game/layer.h"

namespace game {

/// Names the parent of whatever is spawned during a match, so that it goes with the level.
class InGameSpawnerRoot : public DataAsset {
public:
    static void Describe(Type<InGameSpawnerRoot>& type);

    const Ref<Transform>& InGameRoot() const { return _inGameRoot; }
    void SetInGameRoot(const Ref<Transform>& root) { _inGameRoot = root; }

private:
    Ref<Transform> _inGameRoot;
};

}  // namespace game
