#include "sdk/base/Base/GameAsyncTaskQueue.h"

#include "core/Console.h"
#include "core/ScopeExit.h"
#include "core/async/MainThread.h"
#include "core/text/Format.h"
#include "host/system/Application.h"

template class Core::Singleton<Velko::Base::GameAsyncTaskQueue>;

namespace Velko::Base {
namespace {

void Report(const std::exception& failure) { Core::Console::Error(Core::Format("Task Exception: {0}", failure)); }

}  // namespace

void GameAsyncTaskQueue::Enqueue(Core::Delegate<Core::Task<>()> job, Core::Action onComplete) {
    m_jobs.Enqueue({std::move(job), std::move(onComplete)});
    Core::MainThread::Run([this] { ExecuteTasksAsync(); });
}

Core::Task<> GameAsyncTaskQueue::ExecuteTasksAsync() {
    if (std::exchange(m_running, true)) co_return;
    const Core::ScopeExit done([this] { m_running = false; });
    while (!m_jobs.IsEmpty()) {
        for (Job& job : m_jobs.TakeAll()) co_await Run(std::move(job));
    }
}

Core::Task<> GameAsyncTaskQueue::Run(Job job) {
    try {
        co_await job.start();
    } catch (const Core::Cancelled&) {
        // A job that is called off must not take those behind it along, unless the app itself is ending.
        if (Host::Application::IsQuitting()) throw;
    } catch (...) {
        Report(Core::CurrentFailure());
    }
    if (job.onComplete) Core::Guarded(job.onComplete, Report);
}

}  // namespace Velko::Base
