#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/graph/NodeGraph.h"

// The nodes of a game-event graph. They hold what was authored; the game's code walks them.
namespace Framework::Logic::EventGraph {

// clang-format off
enum class AttEnum : int32_t {
    Attack, AttackMul, Rhp, RhpRate, Hp, HpMul, Exp, Shell, Skill, Defense, DefenseMul, PlayerCoin, CampHpRate,
    AttackRate, HPMaxRate, DefenceRate,
};
// clang-format on
VELKO_ENUM(AttEnum, Attack, AttackMul, Rhp, RhpRate, Hp, HpMul, Exp, Shell, Skill, Defense, DefenseMul, PlayerCoin,
           CampHpRate, AttackRate, HPMaxRate, DefenceRate)

enum class NPCOption : int32_t { None, AddNpc, RemoveNpc, RandomBox, FixedBox };
VELKO_ENUM(NPCOption, None, AddNpc, RemoveNpc, RandomBox, FixedBox)

enum class IFEnum : int32_t { WEIGHT, ATK, DEF, RHP, HP, EXP_LV, SHELL, HAS_SKILL };
VELKO_ENUM(IFEnum, WEIGHT, ATK, DEF, RHP, HP, EXP_LV, SHELL, HAS_SKILL)

enum class OPEnum : int32_t { GREATER, LESS };
VELKO_ENUM(OPEnum, GREATER, LESS)

enum class ButtonEnum : int32_t { NORMAL, BUY };
VELKO_ENUM(ButtonEnum, NORMAL, BUY)

/// The type of a port that carries no value.
struct Empty {};
VELKO_RECORD(Empty, )

/// One change of an attribute.
struct AttStruct {
    AttEnum type = AttEnum::Attack;
    float num = 0;
};
VELKO_RECORD(AttStruct, type, num)

/// What they all have: the input "enter".
class GameEventNode : public Host::Node {
    VELKO_CLASS(GameEventNode);

public:
    Empty enter;
};

class GameEventNormalNode final : public GameEventNode {
    VELKO_CLASS(GameEventNormalNode);

public:
    /// The changes as they are shown, such as "(攻击+10, 攻击+5%)"; empty for an empty list, and none without one.
    [[nodiscard]] std::optional<std::string> GetAtt() const;

    /// The name of an `AttEnum` value, which is empty for any other number, and whether it counts in percent.
    [[nodiscard]] static std::string GetChinese(int32_t type);
    [[nodiscard]] static bool IsRate(int32_t type);

    Empty exit;
    int32_t languageId = 0;
    std::string info;
    NPCOption npcOption = NPCOption::None;
    int32_t npcId = 0;
    std::optional<std::vector<AttStruct>> elements;
};

class GameEventBattleNode final : public GameEventNode {
    VELKO_CLASS(GameEventBattleNode);

public:
    Empty exit;
    int32_t specifiedId = 0;
};

class GameEventBoxNode final : public GameEventNode {
    VELKO_CLASS(GameEventBoxNode);
};

/// Its outputs are "ifTrue" and "ifFalse".
class GameEventIFNode final : public GameEventNode {
    VELKO_CLASS(GameEventIFNode);

public:
    bool ifTrue = false;
    bool ifFalse = false;
    IFEnum ifType = IFEnum::WEIGHT;
    OPEnum opType = OPEnum::GREATER;
    float num = 0;
};

class GameEventSelectNode final : public GameEventNode {
    VELKO_CLASS(GameEventSelectNode);

public:
    Empty exit;
    int32_t languageId = 0;
    std::string info;
    ButtonEnum buttonType = ButtonEnum::NORMAL;
    int32_t num = 0;
};

class GameEventShopNode final : public GameEventNode {
    VELKO_CLASS(GameEventShopNode);

public:
    int32_t npcId = 0;
};

class GameEventSkillNode final : public GameEventNode {
    VELKO_CLASS(GameEventSkillNode);

public:
    int32_t randomNum = 0;
    int32_t selectNum = 0;
};

}  // namespace Framework::Logic::EventGraph
