/*
 * Describes the guild's row with no fields beyond those it inherits.
 */
#include "Framework/Runtime/Logic/UI/Guild/UIGuildListBottomLoadingItem.h"

namespace Framework::Logic::UI::Guild {

VELKO_DESCRIBE(UIGuildListBottomLoadingItem, ScrollListUI::ScrollListBottomLoadingItem) {}

}  // namespace Framework::Logic::UI::Guild
