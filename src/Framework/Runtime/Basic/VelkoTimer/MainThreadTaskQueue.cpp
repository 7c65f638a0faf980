/*
 * Passes tasks through one process-wide queue, and logs what they throw.
 */
#include "Framework/Runtime/Basic/VelkoTimer/MainThreadTaskQueue.h"

#include "Log/Runtime/VLog.h"
#include "core/async/ActionQueue.h"

namespace Framework::VelkoTimerManager {
namespace {

Core::ActionQueue& Tasks() {
    // Never deleted, so a thread that outlives the statics can still enqueue.
    static auto& tasks = *new Core::ActionQueue;
    return tasks;
}

}  // namespace

void MainThreadTaskQueue::EnqueueTask(Core::Action task) { Tasks().Enqueue(std::move(task)); }

void MainThreadTaskQueue::ExecuteTasks() { Tasks().Drain(VLog::LogException); }

}  // namespace Framework::VelkoTimerManager
