/*
 * Registers the entry node's type name and its `output` link.
 */
#include "gameplay/flow/entry_node.h"

namespace gameplay {

void EntryNode::Describe(Type<EntryNode>& type) {
    type.Name("Tarvex.GameFlowNS.EntryNode").Field("output", &EntryNode::output);
}

}  // namespace gameplay
