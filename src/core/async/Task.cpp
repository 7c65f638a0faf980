/*
 * Implements the waking side of tasks: a suspended coroutine is resumed through a numbered wait,
 * and a finished task wakes its waiters.
 */
#include "core/async/Task.h"

#include "core/Console.h"

namespace Core {

bool Resumer::IsWaiting() const { return m_task && m_task->IsWaitingIn(m_wait); }

void Resumer::Resume() const {
    if (IsWaiting()) m_task->Resume();
}

void Resumer::Cancel() const {
    if (IsWaiting()) m_task->Cancel();
}

Task<> CompletedTask() { co_return; }

namespace Detail {

TaskState::~TaskState() {
    if (!m_failure || m_observed) return;
    try {
        std::rethrow_exception(m_failure);
    } catch (const Cancelled&) {
        // Work that was called off has not failed.
    } catch (...) {
        Console::Exception(CurrentFailure());
    }
}

void TaskState::Finish() {
    m_done = true;
    // `m_done` is set before this, so that a waiter can read the outcome as it resumes.
    for (const Resumer& waiter : std::exchange(m_waiters, {})) waiter.Resume();
}

void TaskState::ThrowUnlessSucceeded() {
    if (!m_done) throw InvalidOperationError("The task has not ended yet.");
    m_observed = true;
    if (m_failure) std::rethrow_exception(m_failure);
}

Resumer TaskState::Suspend(std::coroutine_handle<> coroutine) {
    m_suspended = coroutine;
    // A resumer from wait 1 no longer matches once the coroutine is in wait 2.
    return {shared_from_this(), ++m_wait};
}

void TaskState::Resume() {
    // The handle is cleared first, because the coroutine may suspend again or be destroyed inside
    // the call.
    if (m_suspended) std::exchange(m_suspended, {}).resume();
}

void TaskState::Cancel() {
    MarkCancelled();
    Resume();
}

}  // namespace Detail
}  // namespace Core
