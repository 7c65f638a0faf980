#pragma once

#include <memory>

#include "Framework/Runtime/Logic/EventGraph/GameEventNodes.h"
#include "host/scene/Component.h"

namespace Framework::Logic::EventGraph {

class GameEventGraph final : public Host::NodeGraph {
    VELKO_CLASS(GameEventGraph);

public:
    /// The first normal node that nothing leads to, or else the first node; null without nodes.
    [[nodiscard]] std::shared_ptr<Host::Node> GetRootNode() const;
};

/// For trying a graph out in a scene. It writes one error line when it starts.
class TestNode final : public Host::Component {
    VELKO_CLASS(TestNode);

public:
    enum class TestEnum : int32_t { a = 0, b = 0, c = 1 };

    std::shared_ptr<GameEventGraph> graph;

private:
    void OnStart() override;
};
VELKO_ENUM(TestNode::TestEnum, a, b, c)

}  // namespace Framework::Logic::EventGraph
