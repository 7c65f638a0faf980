#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "core/Console.h"
#include "core/Error.h"

namespace Core {

/// What a store logs of a step that may fail again and again, such as every write to a full disk: the first failure of
/// a run goes to the report as it would alone, the 10th, 100th, 1000th... of the same failure as one warning with the
/// count, and the first success after a run as one line that says how many there were. A failure of another text
/// starts a run of its own. Not for two threads at once.
class RepeatedFailure {
public:
    /// Names the step in its lines, such as "Saving the preferences".
    explicit RepeatedFailure(std::string step) : m_step(std::move(step)) {}

    /// `Guarded`, with the failure counted.
    template <class Function, class Report>
    bool Guarded(Function&& function, Report&& report) {
        const bool succeeded = Core::Guarded(std::forward<Function>(function), [&](const std::exception& failure) {
            if (Failed(failure)) std::forward<Report>(report)(failure);
        });
        if (succeeded) Succeeded();
        return succeeded;
    }

    template <class Function>
    bool Guarded(Function&& function) {
        return Guarded(std::forward<Function>(function),
                       [](const std::exception& failure) { Console::Exception(failure); });
    }

    /// Counts a failure, and answers whether it is the first of its run, which the caller reports.
    bool Failed(const std::exception& failure);

    /// Ends a run.
    void Succeeded();

    /// Of the run going on; 0 after a success.
    [[nodiscard]] uint64_t Failures() const { return m_failures; }

private:
    std::string m_step;
    std::string m_failure;
    uint64_t m_failures = 0;
    uint64_t m_nextCount = 10;
};

}  // namespace Core
