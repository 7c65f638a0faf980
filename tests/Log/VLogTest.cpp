/*
 * Checks how log calls turn their arguments into text, what reaches the console and what goes to
 * the two report hooks. Both hooks append to one list, so a test also sees the order of the
 * reports.
 */
#include "Log/Runtime/VLog.h"

#include "support/LogTest.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class VLogTest : public LogTest {
protected:
    VLogTest() {
        VLog::SetHooks(
            {.FirebaseReportExceptionAction = [this](const auto& failure) { reports.push_back(failure.what()); },
             .FirebaseReportLogAction = [this](const std::string& text) { reports.push_back(text); }});
    }

    std::vector<std::string> reports;
};

TEST_F(VLogTest, PartsAreJoinedAndAMissingOneIsNull) {
    const std::optional<std::string> missing;
    VLog::Log("a", missing, std::vector<std::string>{"b", "c"}, 1.5F);
    VLog::LogWarning(nullptr);
    // The placeholders pick arguments by index, so the second comes first; an index without an
    // argument throws.
    VLog::LogFormat("{1}:{0}", missing, VLog::ToColor("x", DebugColor::Blue));
    EXPECT_THAT(Logged(), ElementsAre("aNULLbc1.5", "[Warning]NULL", "<color=#1E90FF>x</color>:NULL"));
    EXPECT_THROW(VLog::LogFormat("{1}", "one"), Core::FormatError);
}

TEST_F(VLogTest, WithTheConsoleOffOnlyErrorsAreWrittenAndReported) {
    VLog::SetConsoleEnabled(false);
    VLog::Log("quiet");
    VLog::LogWarning("quiet");
    ExpectError("loud");
    // With the console off the colour tag is left out, so the plain text is written and reported.
    VLog::LogError(VLog::ToColor("loud", DebugColor::Red));
    EXPECT_THAT(Logged(), ElementsAre("[Error]loud"));
    EXPECT_THAT(reports, ElementsAre(StartsWith("[Error]loud\n  at ")));
}

TEST_F(VLogTest, AnExceptionIsCapturedOnceAndReportedTwice) {
    ExpectError("broken");
    VLog::LogException(Core::ArgumentError("broken"));
    const std::string captured = "[Capture]ArgumentError: broken\n[Stack Trace]:\n";
    EXPECT_THAT(Logged(), ElementsAre("ArgumentError: broken", testing::HasSubstr(captured)));
    // The log hook gets the captured text first, then the exception hook gets the bare message.
    EXPECT_THAT(reports, ElementsAre(StartsWith(captured), "broken"));
}

}  // namespace
