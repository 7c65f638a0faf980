#pragma once

#include <chrono>
#include <exception>

#include "core/Delegate.h"
#include "core/async/Task.h"

namespace Host {

/// Something for a task or a routine to `co_await`, made by the functions below. Waits are looked at once in a frame,
/// in the order they began, and waiting allocates nothing. When the host shuts down they end with `Cancelled`.
class [[nodiscard]] Wait {
public:
    bool IsDone();
    void Notify(Core::Resumer resumer);
    void Result() const;

private:
    friend class Engine;
    friend Wait NextFrame();
    friend Wait EndOfFrame();
    friend Wait Delay(std::chrono::nanoseconds duration);
    friend Wait ScaledDelay(float seconds);
    friend Wait Until(Core::Delegate<bool()> condition);

    enum class Kind { NextFrame, EndOfFrame, Delay, ScaledDelay, Until };
    struct List;

    explicit Wait(Kind kind) : m_kind(kind) {}
    bool IsDue();

    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void CancelAll();

    Kind m_kind;
    int64_t m_frame = 0;
    std::chrono::nanoseconds m_due{};
    double m_scaledDue = 0;
    Core::Delegate<bool()> m_condition;
    std::exception_ptr m_failure;
};

/// Ends in the next frame, after the components' `OnFrame`.
Wait NextFrame();

/// Ends when this frame has been drawn.
Wait EndOfFrame();

/// Ends in the first later frame in which the host's clock has gone on by `duration`, whatever the time scale.
Wait Delay(std::chrono::nanoseconds duration);

/// The same in scaled time, which stands still during a pause.
Wait ScaledDelay(float seconds);

/// Asks at once, and then in each later frame. What the condition throws is thrown from the `co_await`.
Wait Until(Core::Delegate<bool()> condition);

}  // namespace Host
