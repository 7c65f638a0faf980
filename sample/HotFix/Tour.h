#pragma once

#include "Profile.h"
#include "core/async/Task.h"

/// The sample plays itself through injected input, checks what it then sees, and quits with 0 only if all was well.
namespace HotFix::Tour {

void FailOnErrorLines();

/// From the home screen. The tour ends in a restart, and the next load of this module, which calls this too, finishes
/// it.
Core::Task<> Play(std::shared_ptr<Profile> profile);

/// From the home screen: logs in, asks the server, visits every screen, fights a battle and restarts, "sample.restarts"
/// times (50 by default) in one process. After each restart it writes how many objects, loads, delegates, threads and
/// descriptors live, and how much memory is resident and held by the loaded modules' files.
Core::Task<> Restart();

}  // namespace HotFix::Tour
