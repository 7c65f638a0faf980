#pragma once

#include <string>

#include "Framework/Runtime/Basic/Tools/GUIGM/GMManager.h"

enum class LogLevel : int32_t { Info, Warning, Error };
VELKO_ENUM(LogLevel, Info, Warning, Error)

/// Shows the messages that it is handed. All such pages share them, and they outlast the pages.
class GMDebugPage : public GMPage {
public:
    /// Adds a message, and scrolls to it.
    static void Console(std::string message, LogLevel level);

    [[nodiscard]] std::string PageName() const override { return "日志"; }
    void RenderPage() override;

    int32_t logFontSize = 20;
};
