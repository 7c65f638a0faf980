#pragma once

#include <coroutine>
#include <memory>

#include "core/async/Task.h"

namespace Host {

/// A coroutine that does nothing until it is started: by `Component::StartRoutine`, with whose object it then stops, or
/// by another coroutine that awaits it, with which it then stops. It waits for whatever a task can wait for.
///
/// Copies are handles to the one routine. One that is stopped while it runs unwinds at its next wait.
class Routine {
public:
    class promise_type;

    /// No routine at all.
    Routine() = default;

    explicit operator bool() const { return m_control != nullptr; }
    bool operator==(const Routine&) const = default;

    /// Ended, failed or stopped.
    [[nodiscard]] bool IsDone() const;

    /// Runs it up to its first wait, as part of `scope`. Does nothing to a routine that has been started or stopped.
    void Start(Core::Scope& scope) const;
    void Stop() const;

    /// What `co_await` makes of a routine.
    class Awaited;
    [[nodiscard]] Awaited ToWaitable() const;

private:
    struct Control {
        ~Control() { start.Cancel(); }

        std::shared_ptr<Core::Detail::TaskStateOf<void>> state;
        Core::Resumer start;
    };

    std::shared_ptr<Control> m_control;
};

class Routine::Awaited {
public:
    explicit Awaited(const Routine& routine);

    [[nodiscard]] bool IsDone();
    void Notify(Core::Resumer resumer) const { m_task.Notify(std::move(resumer)); }
    void Result() const { m_task.Result(); }

private:
    Routine m_routine;
    Core::Task<> m_task;
    std::unique_ptr<Core::Scope> m_scope = std::make_unique<Core::Scope>();
};

class Routine::promise_type : public Core::Detail::Promise<void> {
public:
    using Promise::Promise;

    Routine get_return_object() {
        Routine routine;
        routine.m_control = std::make_shared<Control>();
        routine.m_control->state = m_state;
        routine.m_control->start = m_state->Suspend(std::coroutine_handle<promise_type>::from_promise(*this));
        return routine;
    }

    auto initial_suspend() {
        struct Unstarted : std::suspend_always {
            const Core::Detail::TaskState& state;

            void await_resume() const {
                if (state.IsCancelled()) throw Core::Cancelled();
            }
        };
        return Unstarted{{}, *m_state};
    }
};

}  // namespace Host
