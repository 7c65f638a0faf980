/*
 * Measures how far the loading row reaches into view: a lower corner at y = -30 gives 30, one at
 * zero or above gives 0.
 */
#include "Framework/Runtime/Logic/UI/Chat/ChatItem_LoadingView.h"

#include <algorithm>

namespace Framework::Logic::UI::Chat {

VELKO_DESCRIBE(ChatItem_LoadingView, ScrollListUI::LoadingRow) {}

float ChatItem_LoadingView::VisibleSize(const Host::ListView& list, const Host::ListItem& item) const {
    return std::max(0.0F, -list.ItemCornerInViewport(item, Host::ItemCorner::LeftBottom).y);
}

}  // namespace Framework::Logic::UI::Chat
