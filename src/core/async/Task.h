#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/Ref.h"
#include "core/async/Scope.h"

namespace Core {

/// The right to wake one coroutine from one wait. It goes stale, and does nothing, once that wait has ended otherwise.
class Resumer {
public:
    Resumer() = default;
    Resumer(std::shared_ptr<Detail::TaskState> task, uint32_t wait) : m_task(std::move(task)), m_wait(wait) {}

    [[nodiscard]] bool IsWaiting() const;
    void Resume() const;

    /// Ends the wait with `Cancelled`.
    void Cancel() const;

private:
    std::shared_ptr<Detail::TaskState> m_task;
    uint32_t m_wait = 0;
};

/// What a coroutine can `co_await`. `Notify` is called when `IsDone` is false, and keeps the resumer for later.
/// The coroutine holds a copy of the waitable, at a fixed address, for as long as that resumer is waiting.
/// Any other class can be awaited when it has a `ToWaitable`, which may simply give a task.
template <class W>
concept Waitable = requires(W waitable, Resumer resumer) {
    { waitable.IsDone() } -> std::same_as<bool>;
    waitable.Notify(resumer);
    waitable.Result();
};

template <class T = void>
class Task;

namespace Detail {

/// What a coroutine, or a completion source, shares with its tasks.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Reports a failure that nobody has looked at.
    ~TaskState();

    // The outcome.

    [[nodiscard]] bool IsDone() const { return m_done; }
    [[nodiscard]] bool HasFailed() const { return m_done && m_failure; }
    void SetFailure(std::exception_ptr failure) { m_failure = std::move(failure); }
    void Finish();
    void Notify(Resumer resumer) { m_waiters.push_back(std::move(resumer)); }
    void ThrowUnlessSucceeded();

    // The coroutine.

    Resumer Suspend(std::coroutine_handle<> coroutine);
    [[nodiscard]] bool IsWaitingIn(uint32_t wait) const { return m_suspended && m_wait == wait; }
    void Resume();
    [[nodiscard]] bool IsCancelled() const { return m_cancelled; }
    void MarkCancelled() { m_cancelled = true; }
    void Cancel();

private:
    std::vector<Resumer> m_waiters;
    std::exception_ptr m_failure;
    std::coroutine_handle<> m_suspended;
    uint32_t m_wait = 0;
    bool m_done = false;
    bool m_observed = false;
    bool m_cancelled = false;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> value;
};

template <>
struct TaskStateOf<void> : TaskState {};

template <Waitable W>
struct Awaiter {
    W waitable;
    TaskState& task;

    bool await_ready() { return task.IsCancelled() || waitable.IsDone(); }
    void await_suspend(std::coroutine_handle<> coroutine) { waitable.Notify(task.Suspend(coroutine)); }
    auto await_resume() {
        if (task.IsCancelled()) throw Cancelled();
        return waitable.Result();
    }
};

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    /// Ties a member coroutine to its object, which the compiler passes first.
    template <class Owner, class... Parameters>
    explicit PromiseBase(Owner& owner, Parameters&...) {
        if constexpr (std::derived_from<Owner, Tracked>) {
            owner.Lifetime().Add(m_state);
        } else if constexpr (requires { owner.weak_from_this(); }) {
            m_owner = owner.weak_from_this().lock();
        }
    }

    Task<T> get_return_object() { return Task<T>(m_state); }
    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { m_state->SetFailure(std::current_exception()); }

    auto final_suspend() noexcept {
        struct Finishing : std::suspend_always {
            std::shared_ptr<TaskState> state;

            void await_suspend(std::coroutine_handle<> coroutine) noexcept {
                const auto finished = std::move(state);
                coroutine.destroy();
                finished->Finish();
            }
        };
        return Finishing{{}, m_state};
    }

    template <Waitable W>
    Awaiter<W> await_transform(W waitable) {
        return {std::move(waitable), *m_state};
    }

    template <class Source>
        requires requires(Source& source) { source.ToWaitable(); }
    auto await_transform(const Source& source) {
        return await_transform(source.ToWaitable());
    }

    std::suspend_never await_transform(Scope::Joining joining) {
        joining.scope->Add(m_state);
        return {};
    }

protected:
    std::shared_ptr<TaskStateOf<T>> m_state = std::make_shared<TaskStateOf<T>>();

private:
    std::shared_ptr<const void> m_owner;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->m_state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

}  // namespace Detail

/// The result of work that may end later, and the return type of a coroutine. Main thread only.
///
/// The coroutine starts at once and runs to its end whether or not the task is kept. Any number of coroutines may await
/// it; they resume in the order they came, inside the call that ends it. A failure that nobody asks for is written to
/// the console when the last copy of the task goes.
///
/// A coroutine never outlives `this`: as a member of a `Tracked` object it is cancelled when that is destroyed, and as
/// a member of a class with `shared_from_this` it keeps its object alive. Any other owner has it join a `Scope`.
/// Coroutines take their parameters by value, and a capturing lambda is never one.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    /// No task at all. It tests false, and throws `NullReferenceError` when used.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : m_state(std::move(state)) {}

    explicit operator bool() const { return m_state != nullptr; }

    [[nodiscard]] bool IsDone() const { return State().IsDone(); }

    /// Ended by a failure or by cancellation.
    [[nodiscard]] bool HasFailed() const { return State().HasFailed(); }

    /// Gives the result or throws the failure; `InvalidOperationError` before the end. A move-only result is given
    /// once.
    T Result() const {
        State().ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *m_state->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*m_state->value);
        }
    }

    void Notify(Resumer resumer) const { State().Notify(std::move(resumer)); }

private:
    [[nodiscard]] Detail::TaskState& State() const {
        if (!m_state) throw NullReferenceError("The task is empty.");
        return *m_state;
    }

    std::shared_ptr<Detail::TaskStateOf<T>> m_state;
};

[[nodiscard]] Task<> CompletedTask();

template <class T>
[[nodiscard]] Task<T> CompletedTask(T result) {
    co_return std::move(result);
}

}  // namespace Core
