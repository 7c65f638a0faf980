#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velko::UI::CN::MathUtil {

/// Whether they differ by less than a millionth of the larger.
[[nodiscard]] inline bool Approximately(float a, float b) {
    const float relative = 1e-6F * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace Velko::UI::CN::MathUtil
