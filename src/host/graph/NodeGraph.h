#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Asset.h"

namespace Host {

class Node;

enum class PortDirection : int32_t { Input, Output };

/// Marks a field of a node as one of its ports.
struct PortAttribute {
    PortDirection direction = PortDirection::Input;
};

struct NodePort {
    /// The other end of a connection.
    struct Link {
        std::weak_ptr<Node> node;
        std::string port;
    };

    [[nodiscard]] bool IsConnected() const { return !connections.empty(); }

    std::string name;
    PortDirection direction = PortDirection::Input;
    std::vector<Link> connections;
};

/// The base of a graph's nodes, whose described fields are its authored values and its ports.
class Node : public Asset {
    VELKO_CLASS(Node);

public:
    /// Null when it has no such port, or is in no graph.
    [[nodiscard]] const NodePort* GetInputPort(std::string_view port) const;
    [[nodiscard]] const NodePort* GetOutputPort(std::string_view port) const;

    /// What it gives at an output; by default none.
    [[nodiscard]] virtual Core::Value GetValue(const NodePort& /*port*/) const { return {}; }

private:
    friend class NodeGraph;

    std::vector<NodePort> m_ports;
};

/// From an output to an input. Nodes go by their places in the graph, from 0.
struct NodeConnection {
    int32_t from = 0;
    std::string output;
    int32_t to = 0;
    std::string input;
};
VELKO_RECORD(NodeConnection, from, output, to, input)

/// Authored nodes and the connections between their ports:
///
///     { "$type": "GameEventGraph",
///       "nodes": [ { "$type": "GameEventNormalNode", "languageId": 7 }, { "$type": "GameEventBoxNode" } ],
///       "connections": [ { "from": 0, "output": "exit", "to": 1, "input": "enter" } ] }
class NodeGraph : public Asset {
    VELKO_CLASS(NodeGraph);

public:
    /// Gives the nodes their ports, and connects those. An unknown node or port is an `ArgumentError`.
    void OnEnable() override;

    std::vector<std::shared_ptr<Node>> nodes;
    std::vector<NodeConnection> connections;

private:
    [[nodiscard]] NodePort& PortAt(int32_t node, const std::string& port, PortDirection direction) const;
};

}  // namespace Host
