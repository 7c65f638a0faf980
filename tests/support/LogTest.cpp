/*
 * Collects console lines during a test and judges them in the destructor. The sink and the Logged
 * methods share one lock, since lines can arrive from other threads.
 */
#include "support/LogTest.h"

#include <algorithm>

#include "core/text/Text.h"

using Core::LogKind;

LogTest::LogTest() {
    Core::Console::SetSink([this](LogKind kind, std::string_view message) {
        const std::lock_guard lock(m_lock);
        m_lines.push_back({kind, std::string(message)});
    });
}

LogTest::~LogTest() {
    // The sink captures this object, so it has to be removed before the lines are judged and the
    // members go away.
    Core::Console::SetSink({});
    std::vector<std::string> missing = m_expected;
    for (const Line& line : m_lines) {
        if (line.kind == LogKind::Log || line.kind == LogKind::Warning) continue;
        const auto isPart = [&](const std::string& part) { return Core::Contains(line.text, part); };
        // One line can satisfy several announcements, and a repeated line needs just one.
        std::erase_if(missing, isPart);
        if (std::ranges::none_of(m_allowed, isPart)) ADD_FAILURE() << "Unannounced error line: " << line.text;
    }
    for (const std::string& part : missing) ADD_FAILURE() << "No error line holds: " << part;
    if (!HasFailure()) return;
    for (const Line& line : m_lines) Core::Console::Print(LogKind::Log, "  log: " + line.text.substr(0, 400));
}

void LogTest::ExpectError(std::string part) {
    // The text is copied here before the next line moves it away; an announced error must also be
    // allowed.
    m_expected.push_back(part);
    AllowError(std::move(part));
}

void LogTest::AllowError(std::string part) { m_allowed.push_back(std::move(part)); }

std::vector<std::string> LogTest::Logged(std::string_view part) const {
    // Copies are returned, so the caller can read them while other threads go on logging.
    const std::lock_guard lock(m_lock);
    std::vector<std::string> texts;
    for (const Line& line : m_lines) {
        if (Core::Contains(line.text, part)) texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogTest::Logged(LogKind kind) const {
    const std::lock_guard lock(m_lock);
    std::vector<std::string> texts;
    for (const Line& line : m_lines) {
        if (line.kind == kind) texts.push_back(line.text);
    }
    return texts;
}
