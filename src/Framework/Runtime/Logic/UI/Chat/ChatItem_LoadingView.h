#pragma once

#include "Framework/Runtime/Logic/UI/ScrollListUI/LoadingRow.h"

namespace Framework::Logic::UI::Chat {

/// The first row of a chat, above its oldest message.
class ChatItem_LoadingView final : public ScrollListUI::LoadingRow {
    VELKO_CLASS(ChatItem_LoadingView);

public:
    void SetScroll(Host::Ref<Host::ListView> list, Host::Ref<Host::ListItem> item) { BindTo(list, item); }

private:
    [[nodiscard]] float VisibleSize(const Host::ListView& list, const Host::ListItem& item) const override;
};

}  // namespace Framework::Logic::UI::Chat
