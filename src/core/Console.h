#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/Delegate.h"
#include "core/Enum.h"
#include "core/Error.h"

namespace Core {

template <class... Args>
class Event;

enum class LogKind : int32_t { Error, Assert, Warning, Log, Exception };
VELKO_ENUM(LogKind, Error, Assert, Warning, Log, Exception)

/// The log of the process. Any thread may write to it.
namespace Console {

void Write(LogKind kind, std::string_view message);
inline void Log(std::string_view message) { Write(LogKind::Log, message); }
inline void Warning(std::string_view message) { Write(LogKind::Warning, message); }
inline void Error(std::string_view message) { Write(LogKind::Error, message); }
void Exception(const std::exception& failure);

/// A message passes when its kind's number is at most the filter's; exceptions always pass. `Log` at first.
[[nodiscard]] LogKind Filter();
void SetFilter(LogKind kind);

/// While this is off nothing passes.
[[nodiscard]] bool Enabled();
void SetEnabled(bool enabled);

/// Raised with message, stack trace and kind for each message that passes on the main thread, after the sink has had
/// it. Only exceptions carry a stack trace. Main thread only.
[[nodiscard]] Event<const std::string&, const std::string&, LogKind>& MessageReceived();

/// Gets every message that passes, one at a time, on the thread that wrote it. It must not log.
using Sink = Delegate<void(LogKind kind, std::string_view message)>;

/// An empty sink restores the first one, `Print`.
void SetSink(Sink sink);

/// Prints log lines to the standard output and all others to the standard error stream.
void Print(LogKind kind, std::string_view message);

/// Turns "<color=...>" and "</color>" into a terminal's colour codes, or drops them.
[[nodiscard]] std::string RenderColorTags(std::string_view message, bool forTerminal);

}  // namespace Console

/// Calls code that must not take its caller down: a failure goes to `report` and the answer is false. A `Cancelled`
/// passes through and keeps unwinding, as it does through every `catch (...)`, all of which go through
/// `CurrentFailure`.
template <class Function, class Report>
bool Guarded(Function&& function, Report&& report) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (...) {
        std::forward<Report>(report)(CurrentFailure());
        return false;
    }
}

/// The same, writing the failure to the console.
template <class Function>
bool Guarded(Function&& function) {
    return Guarded(std::forward<Function>(function),
                   [](const std::exception& failure) { Console::Exception(failure); });
}

}  // namespace Core
