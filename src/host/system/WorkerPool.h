#pragma once

#include "core/Delegate.h"

/// Threads for work that must not hold up a frame. A job never waits for another: when no thread is idle, one is added.
namespace Host::WorkerPool {

/// What the job throws is written to the console. The host's shutdown waits for every job, so a long one must end once
/// `Application::IsQuitting`; after that, jobs are dropped. For any thread.
void Run(Core::Action job);

}  // namespace Host::WorkerPool
