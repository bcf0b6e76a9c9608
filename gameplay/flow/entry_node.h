#pragma once

#include "engine/content/data_asset.h"
#include "gameplay/flow/game_state.h"

namespace gameplay {

/// Points at the state in which the flow starts.
struct EntryNode : DataAsset {
    static void Describe(Type<EntryNode>& type);

    Ref<GameState> output;
};

}  // namespace gameplay
