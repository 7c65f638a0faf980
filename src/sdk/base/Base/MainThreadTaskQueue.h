#pragma once

#include "core/Delegate.h"

namespace Velko::Base {

/// Where the native side's callbacks wait for the main thread. The framework does not drain it: the game calls
/// `ExecuteTasks` once in each frame.
class MainThreadTaskQueue {
public:
    MainThreadTaskQueue() = delete;

    /// For any thread.
    static void EnqueueTask(Core::Action task);

    /// Runs what is queued now, in order; what that queues waits for the next call. A task that throws is a warning.
    static void ExecuteTasks();
};

}  // namespace Velko::Base
