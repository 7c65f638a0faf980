#pragma once

#include <cstdint>
#include <string>

#include "core/Delegate.h"

namespace Velko::Base {

/// The answer of a native SDK. It may be empty.
using ResultCallback = Core::Delegate<void(int32_t code, const std::string& msg)>;

}  // namespace Velko::Base
