#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "core/async/MainThread.h"
#include "core/async/Task.h"

namespace Core {

/// The producing end of a `Task`, which turns a callback into something to await.
///
/// Copies share the one task, and the first to end it wins. Any thread may end it: waiters resume inside the call on
/// the main thread, and in a later frame otherwise. When the last copy goes without having done so, the task ends as
/// cancelled, so that no coroutine waits for an answer that cannot come.
template <class T = void>
class Completion {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(m_source->state); }

    void SetResult() const
        requires std::is_void_v<T>
    {
        End(m_source->state, [](State&) {});
    }

    template <std::convertible_to<T> U = T>
    void SetResult(U&& result) const {
        End(m_source->state,
            [given = T(std::forward<U>(result))](State& state) mutable { state.value.emplace(std::move(given)); });
    }

    void SetFailure(std::exception_ptr failure) const { Fail(m_source->state, std::move(failure)); }

private:
    using State = Detail::TaskStateOf<T>;

    struct Source {
        ~Source() {
            if (!MainThread::IsCurrent() || !state->IsDone())
                Fail(std::move(state), std::make_exception_ptr(Cancelled()));
        }

        std::shared_ptr<State> state = std::make_shared<State>();
    };

    static void Fail(std::shared_ptr<State> state, std::exception_ptr failure) {
        End(std::move(state), [given = std::move(failure)](State& failed) { failed.SetFailure(given); });
    }

    template <class Store>
    static void End(std::shared_ptr<State> state, Store store) {
        MainThread::Run([ending = std::move(state), storeOutcome = std::move(store)]() mutable {
            if (ending->IsDone()) return;
            storeOutcome(*ending);
            ending->Finish();
        });
    }

    std::shared_ptr<Source> m_source = std::make_shared<Source>();
};

}  // namespace Core
