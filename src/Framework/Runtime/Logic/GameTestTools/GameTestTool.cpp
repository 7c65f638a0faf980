/*
 * Turns marked static methods into test entries and sorts them into groups for a panel. A method
 * and its optional mark become a GameTestMethodVO, whose GameTestGUIInfo the panel shows and hands
 * back; TryDoTest then finds the test again by type and function name.
 */
#include "Framework/Runtime/Logic/GameTestTools/GameTestTool.h"

#include <algorithm>

#include "Log/Runtime/VLog.h"
#include "host/ui/Animator.h"

namespace Framework::Logic::GameTestTools {

GameTestTool::Groups GameTestTool::HotFixTestList;
GameTestTool::Groups GameTestTool::BuiltInTestList;
GameTestTool::Groups GameTestTool::EditorTestList;
GameTestTool::TestAction GameTestTool::OnHotFixTestAction;
GameTestTool::TestAction GameTestTool::OnBuiltInTestAction;
GameTestTool::TestAction GameTestTool::OnEditorTestAction;

// Order hashes the member Name, since the parameter has been moved from by then. This needs Name
// to be declared before Order.
GameTestMethodAttribute::GameTestMethodAttribute(std::string head, std::string name, std::string tips, int32_t order)
    : Name(std::move(name)),
      Tips(std::move(tips)),
      Head(std::move(head)),
      Order(order != 0 ? order : Host::Animator::StringToHash(Name)) {}

GameTestMethodVO::GameTestMethodVO(const Core::Type& type, Method method,
                                   const std::optional<GameTestMethodAttribute>& attribute)
    : m_invoke(std::move(method.invoke)), m_order(attribute ? attribute->Order : 0) {
    // Without a mark the name and tips stay empty, and the head becomes "Others".
    const GameTestMethodAttribute mark = attribute.value_or(GameTestMethodAttribute());
    m_info.TypeName = type.FullName();
    m_info.FuncName = std::move(method.name);
    m_info.ShowName = mark.Name;
    m_info.ShowTips = mark.Tips;
    m_info.Head = mark.Head.empty() ? "Others" : mark.Head;
}

void GameTestMethodVO::DoTest(const GameTestGUIInfo& /*info*/) const { VLog::Guarded(m_invoke); }

bool GameTestMethodVO::TryDoTest(const GameTestGUIInfo* info) const {
    // Both names must match, as two types may have a method of the same name.
    if (!info || info->TypeName != TypeName() || info->FuncName != FuncName()) return false;
    DoTest(*info);
    return true;
}

void GameTestTool::AddTestToListGroup(const Infos& infos, Groups& groups) {
    for (const GameTestGUIInfo& info : infos) {
        auto group = std::ranges::find(groups, info.Head, &GameTestGUIInfoGroup::Head);
        // Inserting may move the whole vector, so the iterator is taken anew from insert.
        if (group == groups.end()) group = groups.insert(group, {info.Head, {}});
        group->List.push_back(info);
    }
}

}  // namespace Framework::Logic::GameTestTools
