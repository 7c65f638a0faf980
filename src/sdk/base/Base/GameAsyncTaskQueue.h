#pragma once

#include "core/Delegate.h"
#include "core/async/LockFreeQueue.h"
#include "core/async/Task.h"
#include "sdk/base/Base/AbSingleton.h"

namespace Velko::Base {

/// Runs jobs on the main thread, each only after the one before it has ended, in the order they came.
class GameAsyncTaskQueue : public AbSingleton<GameAsyncTaskQueue> {
public:
    /// `job` starts the work and gives its task. `onComplete` follows whether that succeeds, fails or is cancelled.
    /// A failure of either is logged. For any thread.
    void Enqueue(Core::Delegate<Core::Task<>()> job, Core::Action onComplete = {});

private:
    struct Job {
        Core::Delegate<Core::Task<>()> start;
        Core::Action onComplete;
    };

    Core::Task<> ExecuteTasksAsync();
    static Core::Task<> Run(Job job);

    Core::LockFreeQueue<Job> m_jobs;
    bool m_running = false;
};

}  // namespace Velko::Base

extern template class Core::Singleton<Velko::Base::GameAsyncTaskQueue>;
