#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Console.h"

/// Watches the console, on every thread. Services log and go on, so a test fails on any error or exception line that it
/// did not announce. The lines are printed only when the test fails.
class LogTest : public testing::Test {
protected:
    LogTest();
    ~LogTest() override;

    /// Announces error lines that hold `part`, before or after they are written. At least one must come.
    void ExpectError(std::string part);

    /// The same for lines that may or may not come.
    void AllowError(std::string part);

    /// The lines so far, of any kind, that hold `part`.
    [[nodiscard]] std::vector<std::string> Logged(std::string_view part = {}) const;
    [[nodiscard]] std::vector<std::string> Logged(Core::LogKind kind) const;

private:
    struct Line {
        Core::LogKind kind;
        std::string text;
    };

    mutable std::mutex m_lock;
    std::vector<Line> m_lines;
    std::vector<std::string> m_expected;
    std::vector<std::string> m_allowed;
};

/// The message of the `Failure` that `function` throws. Fails the test when it throws none.
template <class Failure = std::exception, class Function>
std::string FailureOf(Function function) {
    try {
        static_cast<void>(function());
    } catch (const Failure& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "Nothing was thrown.";
    return {};
}
