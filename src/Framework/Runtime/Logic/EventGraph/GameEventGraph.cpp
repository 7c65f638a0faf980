/*
 * Finds where an event graph begins, from its node order and connections.
 */
#include "Framework/Runtime/Logic/EventGraph/GameEventGraph.h"

#include "Log/Runtime/VLog.h"

namespace Framework::Logic::EventGraph {

VELKO_DESCRIBE(GameEventGraph, Host::NodeGraph) {}
VELKO_DESCRIBE(TestNode, Host::Component) { VELKO_FIELDS(graph); }

std::shared_ptr<Host::Node> GameEventGraph::GetRootNode() const {
    for (const auto& node : nodes) {
        // Other node types are passed over even when nothing leads to them.
        if (!dynamic_cast<GameEventNormalNode*>(node.get())) continue;
        const Host::NodePort* enter = node->GetInputPort("enter");
        if (!enter || !enter->IsConnected()) return node;
    }
    // Reached, for example, when the normal nodes form a loop.
    return nodes.empty() ? nullptr : nodes.front();
}

// The value 1 is `c`, as `a` and `b` are both 0.
void TestNode::OnStart() { VLog::LogError(TestEnum{1}); }

}  // namespace Framework::Logic::EventGraph
