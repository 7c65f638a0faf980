#pragma once

namespace WeChatAPI {

/// On this platform it is taken for granted.
[[nodiscard]] constexpr bool IsInstalledWeChat() { return true; }

}  // namespace WeChatAPI
