/*
 * Describes the event graph's nodes to the host, with their ports and fields, and words the
 * attribute changes of a normal node for display. The nodes derive from one base, which gives them
 * their `enter` port. The texts all come from a single table of labels, looked up by type number.
 */
#include "Framework/Runtime/Logic/EventGraph/GameEventNodes.h"

#include <array>

namespace Framework::Logic::EventGraph {
namespace {

constexpr Host::PortAttribute Input{Host::PortDirection::Input};
constexpr Host::PortAttribute Output{Host::PortDirection::Output};

// The default, with no name and no percent sign, stands for an unknown type.
struct Display {
    std::string_view name;
    bool isRate = false;
};

// The position in the table is the type number, so entries can't be reordered or removed without
// relabelling the rest. Labels repeat: 0 and 1 share a name and differ in being a rate, and 13 to
// 15 show the same as 1, 5 and 10.
Display DisplayOf(int32_t type) {
    static constexpr auto all = std::to_array<Display>({{"攻击"},
                                                        {"攻击", true},
                                                        {"血量"},
                                                        {"血量", true},
                                                        {"血上限"},
                                                        {"血上限", true},
                                                        {"经验"},
                                                        {"贝壳"},
                                                        {"技能"},
                                                        {"防御"},
                                                        {"防御", true},
                                                        {"玩家金币"},
                                                        {"营地回复血量"},
                                                        {"攻击", true},
                                                        {"血上限", true},
                                                        {"防御", true}});
    return type >= 0 && type < std::ssize(all) ? all[static_cast<size_t>(type)] : Display();
}

}  // namespace

// `GameEventGraph::GetRootNode` looks the port up by this name, so the two must change together.
VELKO_DESCRIBE(GameEventNode, Host::Node) { type.Field("enter", &GameEventNode::enter, Input); }

VELKO_DESCRIBE(GameEventNormalNode, GameEventNode) {
    type.Field("exit", &GameEventNormalNode::exit, Output);
    VELKO_FIELDS(languageId, info, npcOption, npcId, elements);
}

VELKO_DESCRIBE(GameEventBattleNode, GameEventNode) {
    type.Field("exit", &GameEventBattleNode::exit, Output);
    VELKO_FIELDS(specifiedId);
}

// This node branches, so it has one output for each outcome in place of an `exit`.
VELKO_DESCRIBE(GameEventIFNode, GameEventNode) {
    type.Field("ifTrue", &GameEventIFNode::ifTrue, Output);
    type.Field("ifFalse", &GameEventIFNode::ifFalse, Output);
    VELKO_FIELDS(ifType, opType, num);
}

VELKO_DESCRIBE(GameEventSelectNode, GameEventNode) {
    type.Field("exit", &GameEventSelectNode::exit, Output);
    VELKO_FIELDS(languageId, info, buttonType, num);
}

// This node and the next two add no output port, so a path through the graph ends at them.
VELKO_DESCRIBE(GameEventBoxNode, GameEventNode) {}
VELKO_DESCRIBE(GameEventShopNode, GameEventNode) { VELKO_FIELDS(npcId); }
VELKO_DESCRIBE(GameEventSkillNode, GameEventNode) { VELKO_FIELDS(randomNum, selectNum); }

std::string GameEventNormalNode::GetChinese(int32_t type) { return std::string(DisplayOf(type).name); }
bool GameEventNormalNode::IsRate(int32_t type) { return DisplayOf(type).isRate; }

// No value means that the node has no list, and an empty string that its list is empty. A change
// of 5 for type 0 and of -3 for type 1 gives "(攻击+5, 攻击-3%)".
std::optional<std::string> GameEventNormalNode::GetAtt() const {
    if (!elements) return std::nullopt;
    std::string changes;
    for (const auto [type, num] : *elements) {
        const auto [label, isRate] = DisplayOf(static_cast<int32_t>(type));
        if (!changes.empty()) changes += ", ";
        // A negative number brings its own sign, so only a positive one gets a plus. An unknown
        // type leaves just the number, without a label.
        changes += Core::Format("{0}{1}{2}{3}", label, num > 0 ? "+" : "", num == 0 ? 0 : num, isRate ? "%" : "");
    }
    return changes.empty() ? changes : "(" + changes + ")";
}

}  // namespace Framework::Logic::EventGraph
