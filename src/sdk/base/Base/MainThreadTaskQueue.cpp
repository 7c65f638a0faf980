#include "sdk/base/Base/MainThreadTaskQueue.h"

#include "core/Console.h"
#include "core/async/ActionQueue.h"
#include "core/text/Format.h"

namespace Velko::Base {
namespace {

Core::ActionQueue& Tasks() {
    static auto& tasks = *new Core::ActionQueue;
    return tasks;
}

}  // namespace

void MainThreadTaskQueue::EnqueueTask(Core::Action task) { Tasks().Enqueue(std::move(task)); }

void MainThreadTaskQueue::ExecuteTasks() {
    Tasks().Drain([](const std::exception& failure) {
        Core::Console::Warning(Core::Format("Error executing task: {0}", failure));
    });
}

}  // namespace Velko::Base
