/*
 * Counts failures in a row that have the same text, and logs them ever more rarely.
 */
#include "core/RepeatedFailure.h"

#include "core/text/Format.h"

namespace Core {

bool RepeatedFailure::Failed(const std::exception& failure) {
    if (m_failures == 0 || failure.what() != m_failure) {
        m_failure = failure.what();
        m_failures = 1;
        m_nextCount = 10;
        return true;
    }
    // Failures 2 to 9 are silent; the 10th warns and moves the next warning to the 100th.
    if (++m_failures == m_nextCount) {
        m_nextCount *= 10;
        Console::Warning(Format("{0} has failed {1} times in a row: {2}", m_step, m_failures, m_failure));
    }
    return false;
}

void RepeatedFailure::Succeeded() {
    // After a single failure, success is not logged.
    if (m_failures > 1) Console::Log(Format("{0} works again, after {1} failures.", m_step, m_failures));
    m_failures = 0;
}

}  // namespace Core
