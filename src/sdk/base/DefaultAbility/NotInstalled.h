#pragma once

#include "core/text/Format.h"

namespace Velko::Base {

/// Fails the calling operation of an ability that is of no use until a real one is installed.
[[noreturn]] inline void NotInstalled(const char* operation = __builtin_FUNCTION()) {
    throw Core::NotImplementedError(Core::Format("{0} is not implemented: its ability is not installed.", operation));
}

}  // namespace Velko::Base
