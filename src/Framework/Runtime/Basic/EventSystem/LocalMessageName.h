#pragma once

#include <cstdint>

#include "core/Enum.h"

namespace Framework {

/// The framework's own events. A game numbers its events beyond these.
enum class LocalMessageName : int32_t {
    None,
    CC_REFRESH_LANGUAGE,  ///< With `EventArgLanguageType`.
    CC_REFRESH_LANGUAGE_FINISH,
    CC_TipViewModule_AddTextTipNode,
    CC_ViewOpen,         ///< With `ViewEventArgs`.
    CC_ViewClose,        ///< With `ViewEventArgs`.
    CC_PreloadProgress,  ///< With `EventArgsPreloadProgress`.
    CC_PreloadUIProgressComplete,
    CC_WEBVIEW_USER_LOGOFF,
    CC_ScreenSizeChange,
};
VELKO_ENUM(LocalMessageName, None, CC_REFRESH_LANGUAGE, CC_REFRESH_LANGUAGE_FINISH, CC_TipViewModule_AddTextTipNode,
           CC_ViewOpen, CC_ViewClose, CC_PreloadProgress, CC_PreloadUIProgressComplete, CC_WEBVIEW_USER_LOGOFF,
           CC_ScreenSizeChange)

}  // namespace Framework
