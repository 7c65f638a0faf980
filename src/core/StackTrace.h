#pragma once

#include <string>

namespace Core {

/// The calling thread's stack, innermost call first, one line for each.
[[nodiscard]] std::string StackTrace();

}  // namespace Core
