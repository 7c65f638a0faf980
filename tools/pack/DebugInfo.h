#pragma once

#include <string>

#include "core/io/File.h"

namespace Pack {

/// A built module in two parts: what players download and run, and the debug information that reads its crash stacks.
struct SplitModule {
    Core::Bytes stripped;
    Core::Bytes debugInfo;
    std::string buildId;  ///< The GNU build id that both carry, in lower-case hexadecimal digits.
};

/// Splits a module with the toolchain's objcopy. Throws an `InputError` when it has no GNU build id or cannot be split.
[[nodiscard]] SplitModule SplitDebugInfo(const Core::Path& module);

/// Where debuggers look for a build id's debug information below a folder of them: ".build-id/ab/cdef….debug".
[[nodiscard]] Core::Path DebugInfoPath(std::string_view buildId);

}  // namespace Pack
