/*
 * Keeps a list of log messages shared by all pages and draws it in a scrolling view, coloured by
 * level. `Console` appends to the list, and `RenderPage` reads it afresh on each pass.
 */
#include "Framework/Runtime/Basic/Tools/GUIGM/GMDebugPage.h"

#include <deque>
#include <limits>

#include "host/debug/DebugGui.h"
#include "host/display/Screen.h"

namespace Gui = Host::DebugGui;

namespace {

struct LogMessage {
    std::string Message;
    LogLevel Level = LogLevel::Info;
};

struct State {
    std::deque<LogMessage> logMessages;  ///< One that is being drawn stays in place when another is added.
    Host::Vector2 scrollPosition;
};

State& TheState() {
    // Never deleted, so messages can still be added while other statics are being destroyed at
    // exit.
    static auto& state = *new State;
    return state;
}

Host::Color ColorOf(LogLevel level, Host::Color otherwise) {
    switch (level) {
        case LogLevel::Error: return {1, 0, 0, 1};
        case LogLevel::Warning: return {1, 0.92156863F, 0.015686275F, 1};
        case LogLevel::Info: return Host::Color::White();
    }
    // Reached only by a value outside the enum; the caller passes the previous message's colour,
    // so such a line looks like the one above it.
    return otherwise;
}

}  // namespace

void GMDebugPage::Console(std::string message, LogLevel level) {
    TheState().logMessages.push_back({std::move(message), level});
    // The largest float stands for the bottom, however long the list is.
    TheState().scrollPosition.y = std::numeric_limits<float>::max();
}

void GMDebugPage::RenderPage() {
    State& state = TheState();
    if (Gui::Button("清除日志", Host::Vector2(100, 36))) state = {};

    Gui::Label("调整日志字体大小：");
    // The cast drops the fraction: 27.9 gives a size of 27.
    logFontSize = static_cast<int32_t>(Gui::HorizontalSlider(static_cast<float>(logFontSize), 20, 40, 200));
    Gui::Label(Core::Format("当前字体大小：{0}", logFontSize));

    state.scrollPosition = Gui::ScrollView(state.scrollPosition, Host::Screen::Size() * Host::Vector2(0.9F, 0.7F), [&] {
        Host::Color color = Host::Color::White();
        // The count is taken once, so a message added during the drawing waits for the next pass.
        for (size_t index = 0, count = state.logMessages.size(); index < count; ++index) {
            color = ColorOf(state.logMessages[index].Level, color);
            Gui::Label(state.logMessages[index].Message, logFontSize, color);
        }
    });
}
