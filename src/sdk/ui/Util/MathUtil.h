#pragma once

#include "host/math/Geometry.h"

namespace Velko::UI::CN::MathUtil {

/// Whether they differ by less than a millionth of the larger.
[[nodiscard]] inline bool Approximately(float a, float b) { return Host::Approximately(a, b); }

}  // namespace Velko::UI::CN::MathUtil
