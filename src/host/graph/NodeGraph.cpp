/*
 * Turns a graph's authored list of connections into links that can be followed from either end.
 * Enabling the graph rebuilds the ports of its nodes from the marked fields of their types, then
 * enters each connection at both of its ports. The lookups by name on a node read what that left
 * behind, so they give null until it has run.
 */
#include "host/graph/NodeGraph.h"

#include <algorithm>

namespace Host {
namespace {

template <class Ports>
auto* FindPort(Ports& ports, std::string_view name, PortDirection direction) {
    // Only the first port of that name counts: if it has the other direction, the result is null.
    const auto found = std::ranges::find(ports, name, &NodePort::name);
    return found != ports.end() && found->direction == direction ? &*found : nullptr;
}

}  // namespace

VELKO_DESCRIBE(Node, Asset) {}
VELKO_DESCRIBE(NodeGraph, Asset) { VELKO_FIELDS(nodes, connections); }

const NodePort* Node::GetInputPort(std::string_view port) const {
    return FindPort(m_ports, port, PortDirection::Input);
}

const NodePort* Node::GetOutputPort(std::string_view port) const {
    return FindPort(m_ports, port, PortDirection::Output);
}

void NodeGraph::OnEnable() {
    for (const auto& node : nodes) {
        if (!node) throw Core::ArgumentNullError("A node of the graph is missing.");
        // Enabling again would otherwise double the ports and their links.
        node->m_ports.clear();
        for (const Core::Member& member : Core::TypeOf(*node).Members()) {
            const auto* mark = member.Attribute<PortAttribute>();
            if (mark) node->m_ports.push_back({member.Name(), mark->direction, {}});
        }
    }
    // A second pass, since a connection may lead to a node later in the list, whose ports must
    // exist by then.
    for (const auto& [from, output, to, input] : connections) {
        NodePort& source = PortAt(from, output, PortDirection::Output);
        NodePort& target = PortAt(to, input, PortDirection::Input);
        source.connections.push_back({nodes[static_cast<size_t>(to)], input});
        target.connections.push_back({nodes[static_cast<size_t>(from)], output});
    }
}

NodePort& NodeGraph::PortAt(int32_t node, const std::string& port, PortDirection direction) const {
    // With two nodes, 0 and 1 pass, while -1 and 2 end in the error below.
    const bool exists = node >= 0 && node < std::ssize(nodes);
    if (NodePort* found = exists ? FindPort(nodes[static_cast<size_t>(node)]->m_ports, port, direction) : nullptr) {
        return *found;
    }
    throw Core::ArgumentError(Core::Format("The graph has no node {0} with the {1} \"{2}\".", node,
                                           direction == PortDirection::Input ? "input" : "output", port));
}

}  // namespace Host
