#pragma once

#include <cstdint>

namespace Velko::Base::IdGenerater {

/// 0, 1, 2, ... for the whole process. Main thread only.
[[nodiscard]] int64_t GenerateInstanceId();

}  // namespace Velko::Base::IdGenerater
