#pragma once

#include <cstdint>

namespace HotFix {

/// Since the system started this process, and so with the loading of its libraries. Good to 10 ms.
[[nodiscard]] int64_t ProcessAgeInMilliseconds();

/// Notes that a restart begins now. The note outlives the reloading of this module, and is read by the next start.
void MarkRestart();

/// How long this start of the game took so far: since the last `MarkRestart`, or since the process began.
struct StartAge {
    int64_t milliseconds = 0;
    bool restart = false;
};
[[nodiscard]] StartAge AgeOfThisStart();

}  // namespace HotFix
