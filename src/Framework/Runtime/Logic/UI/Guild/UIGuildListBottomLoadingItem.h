#pragma once

#include "Framework/Runtime/Logic/UI/ScrollListUI/LoadingRow.h"

namespace Framework::Logic::UI::Guild {

/// The last row of a list, under the name that the guild's screens know.
class UIGuildListBottomLoadingItem final : public ScrollListUI::ScrollListBottomLoadingItem {
    VELKO_CLASS(UIGuildListBottomLoadingItem);
};

}  // namespace Framework::Logic::UI::Guild
