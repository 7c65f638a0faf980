#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"

// The books of a panel from which a developer runs test methods. Main thread only.
namespace Framework::Logic::GameTestTools {

/// The mark on a test method.
struct GameTestMethodAttribute {
    GameTestMethodAttribute() = default;

    /// An order of 0 becomes a hash of the name, which is the same in every run.
    GameTestMethodAttribute(std::string head, std::string name, std::string tips, int32_t order);

    std::string Name;
    std::string Tips;
    std::string Head;
    int32_t Order = 99999999;
};
VELKO_RECORD(GameTestMethodAttribute, Name, Tips, Head, Order)

/// What a panel shows of one test.
struct GameTestGUIInfo {
    std::string TypeName;
    std::string FuncName;
    std::string ShowName;
    std::string ShowTips;
    std::string Head;
    std::vector<std::string> ParamsDef;
    Core::Value::List Params;
};
VELKO_RECORD(GameTestGUIInfo, TypeName, FuncName, ShowName, ShowTips, Head, ParamsDef, Params)

struct GameTestGUIInfoGroup {
    /// By head: below 0 when `x` comes first, and 0 for a tie.
    [[nodiscard]] static int32_t SortGroup(const GameTestGUIInfoGroup& x, const GameTestGUIInfoGroup& y) {
        return x.Head.compare(y.Head);
    }

    std::string Head;
    std::vector<GameTestGUIInfo> List;
};

/// One registered test.
class GameTestMethodVO {
public:
    /// A static method without arguments.
    struct Method {
        std::string name;
        Core::Action invoke;
    };

    GameTestMethodVO(const Core::Type& type, Method method, const std::optional<GameTestMethodAttribute>& attribute);

    /// By order, as `SortGroup` answers.
    [[nodiscard]] static int32_t Sort(const GameTestMethodVO& x, const GameTestMethodVO& y) {
        return (x.Order() > y.Order()) - (x.Order() < y.Order());
    }

    /// 0 without an attribute.
    [[nodiscard]] int32_t Order() const { return m_order; }
    [[nodiscard]] const std::string& Name() const { return m_info.ShowName; }
    [[nodiscard]] const std::string& Tips() const { return m_info.ShowTips; }
    [[nodiscard]] const std::string& TypeName() const { return m_info.TypeName; }
    [[nodiscard]] const std::string& FuncName() const { return m_info.FuncName; }
    [[nodiscard]] const GameTestGUIInfo& MakeInfo() const { return m_info; }

    /// Runs the method, and logs what it throws.
    void DoTest(const GameTestGUIInfo& info) const;

    /// The same if `info` names this test's type and method, which is the answer.
    bool TryDoTest(const GameTestGUIInfo* info) const;

private:
    GameTestGUIInfo m_info;
    Core::Action m_invoke;
    int32_t m_order;
};

class GameTestTool {
public:
    using Infos = std::vector<GameTestGUIInfo>;
    using Groups = std::vector<GameTestGUIInfoGroup>;
    using TestAction = Core::Delegate<void(const GameTestGUIInfo&)>;

    /// Appends each to the first group with its head, or else to a new last one.
    static void AddTestToListGroup(const Infos& infos, Groups& groups);

    // Where an editor would take the tests in. In the app they do nothing.
    static void SetHotFixTestList(const Infos& /*infos*/, const TestAction& /*action*/) {}
    static void SetBuiltInTestList(const Infos& /*infos*/, const TestAction& /*action*/) {}
    static void SetEditorTestList(const Infos& /*infos*/, const TestAction& /*action*/) {}

    // For the panel's own use: the framework neither fills nor calls these.
    static Groups HotFixTestList;
    static Groups BuiltInTestList;
    static Groups EditorTestList;
    static TestAction OnHotFixTestAction;
    static TestAction OnBuiltInTestAction;
    static TestAction OnEditorTestAction;
};

}  // namespace Framework::Logic::GameTestTools
