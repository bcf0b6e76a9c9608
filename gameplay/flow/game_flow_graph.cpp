/*
 * Registers the graph's fields and, once loaded, points each node back at its graph, which
 * `GetIdentifiablesWithSameTypeFromGraph` relies on.
 */
#include "gameplay/flow/game_flow_graph.h"

namespace gameplay {

void GameFlowGraph::Describe(Type<GameFlowGraph>& type) {
    type.Name("Tarvex.GameFlowNS.GameFlowGraph")
        .Field("entry", &GameFlowGraph::entry)
        .Field("nodes", &GameFlowGraph::nodes);
}

void GameFlowGraph::OnLoaded() {
    for (const Ref<GameFlowNode>& node : nodes) node->_graph = this;
}

}  // namespace gameplay
