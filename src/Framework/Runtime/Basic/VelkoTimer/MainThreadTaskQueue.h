#pragma once

#include "core/Delegate.h"

namespace Framework::VelkoTimerManager {

/// Work that other threads hand to the main thread. The timer service drains it after its timers in each frame, and so
/// nothing does until somebody has read `VelkoTimer::Instance`.
class MainThreadTaskQueue {
public:
    MainThreadTaskQueue() = delete;

    /// For any thread.
    static void EnqueueTask(Core::Action task);

    /// Runs what is queued now, in order; what that queues waits for the next call. A task that throws is logged.
    static void ExecuteTasks();
};

}  // namespace Framework::VelkoTimerManager
