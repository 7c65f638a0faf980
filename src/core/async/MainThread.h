#pragma once

#include "core/Delegate.h"

/// The thread that runs the frames. Until a host claims one, it is the thread that loaded the library.
namespace Core::MainThread {

[[nodiscard]] bool IsCurrent();

/// Runs the action on the main thread at the start of a later frame, never inside this call. For any thread.
void Post(Action action);

/// Runs the action at once on the main thread, and posts it from any other.
void Run(Action action);

// For the host.

void Claim();
void RunPosted();
void DropPosted();

}  // namespace Core::MainThread
