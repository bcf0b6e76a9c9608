/*
 * Lets a node find its own kind through the graph that `GameFlowGraph::OnLoaded` gave it, and
 * describe itself for logs. A node that no graph has claimed logs an error and gets an empty list.
 */
#include "gameplay/flow/game_flow_node.h"

#include <fmt/format.h>

#include "engine/system/log.h"
#include "gameplay/flow/game_flow_graph.h"

namespace gameplay {

void GameFlowNode::Describe(Type<GameFlowNode>& type) {
    type.Name("Tarvex.GameFlowNS.GameFlowNode").Base<IIdentifiable>().Field("id", &GameFlowNode::id);
}

std::vector<Ref<IIdentifiable>> GameFlowNode::GetIdentifiablesWithSameTypeFromGraph() const {
    if (!_graph) {
        Log::Error(
            fmt::format("[GameFlowNode] GetAllSameTypeIdentifiablesFromGraph failed, {} doesn't belong to a NodeGraph!",
                        ToString()));
        return {};
    }
    std::vector<Ref<IIdentifiable>> alike;
    for (const Ref<GameFlowNode>& node : _graph->Nodes()) {
        // Compares the type objects by address, so only the exact same type counts, and the node
        // finds itself too.
        if (&node->GetType() == &GetType()) alike.emplace_back(node);
    }
    return alike;
}

std::string GameFlowNode::ToString() const {
    return fmt::format("[{} name={}, id={}]", GetType().ShortName(), Name(), id);
}

}  // namespace gameplay
