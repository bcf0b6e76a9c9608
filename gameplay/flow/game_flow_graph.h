#pragma once

#include <vector>

#include "gameplay/flow/entry_node.h"
#include "gameplay/flow/game_flow_node.h"

namespace gameplay {

/// The screens of the game and the ways between them.
class GameFlowGraph : public DataAsset {
public:
    static void Describe(Type<GameFlowGraph>& type);

    const std::vector<Ref<GameFlowNode>>& Nodes() const { return nodes; }
    Ref<GameState> EntryState() const { return entry ? entry->output : nullptr; }

protected:
    void OnLoaded() override;

private:
    Ref<EntryNode> entry;
    std::vector<Ref<GameFlowNode>> nodes;
};

}  // namespace gameplay
