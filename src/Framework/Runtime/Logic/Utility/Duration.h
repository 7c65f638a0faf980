#pragma once

#include <cstdint>
#include <string>

#include "core/text/Format.h"

namespace Framework::Logic::Utility {

/// "MM:SS", with minutes that go on beyond 59.
[[nodiscard]] inline std::string GetSecond2String(int32_t seconds) {
    return Core::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

}  // namespace Framework::Logic::Utility
