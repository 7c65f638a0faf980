#pragma once

#include <cstdint>

namespace HotFix {

/// Since the system started this process, and so with the loading of its libraries. Good to 10 ms.
[[nodiscard]] int64_t ProcessAgeInMilliseconds();

}  // namespace HotFix
