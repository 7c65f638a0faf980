/*
 * Carries each message that passes the filter to the sink and then, on the main thread, to the
 * event's handlers. One state serves all threads: the filter and the switch are atomic, the sink
 * is guarded by a lock, and the event is left to the main thread. `Print` stands in when no sink
 * is set, and renders colour tags for a terminal or drops them.
 */
#include "core/Console.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include <fmt/core.h>
#include <unistd.h>

#include "core/Event.h"
#include "core/StackTrace.h"
#include "core/async/MainThread.h"
#include "core/text/Parse.h"

namespace Core::Console {
namespace {

struct State {
    std::atomic<LogKind> filter = LogKind::Log;
    std::atomic<bool> enabled = true;
    std::mutex sinkLock;
    Sink sink;
    Event<const std::string&, const std::string&, LogKind> messageReceived;
};

// Never deleted, so that code running while the process exits can still log.
State& TheState() {
    static auto& state = *new State;
    return state;
}

/// The code that selects a colour given as "#RRGGBB", "#RRGGBBAA" or by name; empty for any other text.
std::string TerminalCode(std::string_view color) {
    constexpr std::string_view names[] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
    if (const auto* name = std::ranges::find(names, color); name != std::end(names)) {
        // The names stand in the order of the terminal's codes: "green" has index 2 and gives 32.
        return fmt::format("\x1b[{}m", 30 + (name - names));
    }
    // Takes six digits at most, so an alpha part is ignored: "#FF800080" gives 255, 128, 0.
    const auto rgb = color.starts_with('#') ? ParseHex(color.substr(1, 6)) : std::nullopt;
    return rgb ? fmt::format("\x1b[38;2;{};{};{}m", *rgb >> 16, *rgb >> 8 & 0xFF, *rgb & 0xFF) : "";
}

}  // namespace

void Write(LogKind kind, std::string_view message) {
    State& state = TheState();
    // `Exception` has the highest number and needs its own test. A filter of `Warning`, 2, passes
    // 0 to 2 and stops `Log`, 3.
    if (!state.enabled || (kind != LogKind::Exception && kind > state.filter)) return;
    {
        // Held while the sink runs, so a sink that logged would lock a mutex its own thread holds.
        // It is released before the handlers run, and they may call `SetSink`.
        const std::lock_guard lock(state.sinkLock);
        state.sink ? state.sink(kind, message) : Print(kind, message);
    }
    // The thread is tested first because no lock guards the event.
    if (!MainThread::IsCurrent() || !state.messageReceived) return;
    Guarded([&] { state.messageReceived(std::string(message), kind == LogKind::Exception ? StackTrace() : "", kind); },
            // Writing it would call the failing handler again.
            [](const std::exception& failure) { Print(LogKind::Exception, Describe(failure)); });
}

void Exception(const std::exception& failure) { Write(LogKind::Exception, Describe(failure)); }

LogKind Filter() { return TheState().filter; }
void SetFilter(LogKind kind) { TheState().filter = kind; }

bool Enabled() { return TheState().enabled; }
void SetEnabled(bool enabled) { TheState().enabled = enabled; }

Event<const std::string&, const std::string&, LogKind>& MessageReceived() { return TheState().messageReceived; }

void SetSink(Sink sink) {
    // Waits for a message in progress, so a sink is not replaced while it runs.
    const std::lock_guard lock(TheState().sinkLock);
    TheState().sink = std::move(sink);
}

void Print(LogKind kind, std::string_view message) {
    std::FILE* stream = kind == LogKind::Log ? stdout : stderr;
    // A file or pipe gets no colour codes. The newline is part of the text, so that the line goes
    // out in one write.
    const std::string line = RenderColorTags(message, isatty(fileno(stream)) != 0) + '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

std::string RenderColorTags(std::string_view message, bool forTerminal) {
    constexpr std::string_view opening = "<color=";
    constexpr std::string_view closing = "</color>";
    constexpr size_t longestTag = 24;

    std::string rendered;
    while (!message.empty()) {
        // The tag must close within its first 24 characters. Otherwise it is kept as text, and a
        // distant '>' cannot swallow the message. For "<color=red>" the end is 10, and 11
        // characters go.
        const size_t end = message.starts_with(opening) ? message.substr(0, longestTag).find('>') : message.npos;
        if (end != message.npos) {
            if (forTerminal) rendered += TerminalCode(message.substr(opening.size(), end - opening.size()));
            message.remove_prefix(end + 1);
        } else if (message.starts_with(closing)) {
            // This resets to the terminal's default, not to the colour of an outer tag.
            if (forTerminal) rendered += "\x1b[0m";
            message.remove_prefix(closing.size());
        } else {
            rendered += message.front();
            message.remove_prefix(1);
        }
    }
    return rendered;
}

}  // namespace Core::Console
