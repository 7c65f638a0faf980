/*
 * Lists the named ones among at most 24 stack frames.
 */
#include "core/StackTrace.h"

#include <boost/stacktrace.hpp>

namespace Core {

std::string StackTrace() {
    constexpr size_t deepest = 24;
    std::string lines;
    // The 1 skips the innermost frame, this function's own.
    for (const auto& frame : boost::stacktrace::stacktrace(1, deepest)) {
        if (const std::string name = frame.name(); !name.empty()) lines += "  at " + name + '\n';
    }
    return lines;
}

}  // namespace Core
