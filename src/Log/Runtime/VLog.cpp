#include "Log/Runtime/VLog.h"

#include <mutex>

#include "core/Event.h"
#include "core/async/MainThread.h"

namespace {

using Core::LogKind;

struct State {
    State() {
        Core::MainThread::Run([] { Core::Console::MessageReceived().Add(VLog::HandleLog); });
        Core::Console::SetFilter(LogKind::Log);
    }

    std::mutex hooksLock;
    VLog::Hooks hooks;
    bool isConsole = false;  ///< Set while the capture writes, so that it does not capture itself.
};

/// Every operation goes through here, since any of them may be the first use that starts the logger.
State& Started() {
    static auto& state = *new State;
    return state;
}

std::string_view OpeningTag(DebugColor color) {
    switch (color) {
        case DebugColor::White: return VLog::ColorWhite;
        case DebugColor::Red: return VLog::ColorRed;
        case DebugColor::Yellow: return VLog::ColorYellow;
        case DebugColor::Green: return VLog::ColorGreen;
        case DebugColor::GreenLight: return VLog::ColorGreenLight;
        case DebugColor::GreenBright: return VLog::ColorGreenBright;
        case DebugColor::Blue: return VLog::ColorBlue;
        case DebugColor::BlueSky: return VLog::ColorBlueSky;
        case DebugColor::BlueLight: return VLog::ColorBlueLight;
        case DebugColor::Orange: return VLog::ColorOrange;
        case DebugColor::OrangeRed: return VLog::ColorOrangeRed;
        case DebugColor::Violet: return VLog::ColorViolet;
        default: return {};
    }
}

void Report(const std::exception& failure) {
    if (const auto hook = VLog::GetHooks().FirebaseReportExceptionAction) hook(failure);
}

}  // namespace

VLog::Hooks VLog::GetHooks() {
    const std::lock_guard lock(Started().hooksLock);
    return Started().hooks;
}

void VLog::SetHooks(Hooks hooks) {
    const std::lock_guard lock(Started().hooksLock);
    std::swap(Started().hooks, hooks);
}

void VLog::WriteLog(std::string_view text) {
    if (ConsoleEnabled()) Core::Console::Log(text);
}

void VLog::Warning(std::string_view text) {
    if (ConsoleEnabled()) Core::Console::Warning(text);
}

void VLog::Error(std::string_view text) {
    Core::Console::Error(text);
    if (const auto hook = GetHooks().FirebaseReportLogAction) hook(StringBuilder(text, "\n", Core::StackTrace()));
}

void VLog::LogException(const std::exception& failure) {
    Started();
    Core::Console::Exception(failure);
    Report(failure);
}

void VLog::LogException(const std::exception& failure, std::string_view customText) {
    LogError(customText);
    LogException(failure);
}

void VLog::FirebaseSetUserId(const std::string& identifier) {
    if (const auto hook = GetHooks().FirebaseSetUserIdAction) hook(identifier);
}

void VLog::FirebaseSetCustomKey(const std::string& key, const std::string& value) {
    if (const auto hook = GetHooks().FirebaseSetCustomKeyAction) hook(key, value);
}

std::string VLog::ToColor(std::string_view text, DebugColor color) {
    const std::string_view tag = ConsoleEnabled() ? OpeningTag(color) : "";
    return tag.empty() ? std::string(text) : StringBuilder(tag, text, ColorSymbol);
}

std::string& VLog::GetClearStringBuilder() {
    thread_local std::string builder;
    builder.clear();
    return builder;
}

bool VLog::ConsoleEnabled() {
    Started();
    return Core::Console::Filter() != LogKind::Error;
}

void VLog::SetConsoleEnabled(bool enabled) { SetLogFilterType(enabled ? LogKind::Log : LogKind::Error); }

void VLog::SetLogFilterType(LogKind kind) {
    Started();
    Core::Console::SetFilter(kind);
}

bool VLog::IsConsole(LogKind kind) {
    Started();
    return kind >= Core::Console::Filter();
}

void VLog::HandleLog(const std::string& message, const std::string& stackTrace, LogKind kind) {
    State& state = Started();
    if (kind != LogKind::Exception || state.isConsole) return;
    const Core::Error captured(StringBuilder(Sign::CaptureSign, message, "\n[Stack Trace]:\n",
                                             stackTrace.empty() ? Core::StackTrace() : stackTrace));
    state.isConsole = true;
    Core::Console::Exception(captured);
    state.isConsole = false;
    Report(captured);
}
