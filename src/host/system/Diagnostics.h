#pragma once

#include <optional>
#include <vector>

#include "core/io/File.h"
#include "host/math/Geometry.h"

namespace Host {

/// Records how long frames take. While it is enabled and has a log, each frame appends its number (64 bits) and its
/// unscaled length in seconds (a 32-bit float). Main thread only.
namespace Profiler {

[[nodiscard]] bool Enabled();
void SetEnabled(bool enabled);

/// Begins the file anew; none closes it.
void SetBinaryLog(const std::optional<Core::Path>& file);

}  // namespace Profiler

/// A line in the world, for a tool that shows the scene. Players never see it. Main thread only.
struct DebugLine {
    /// Keeps the line through this frame, and for `duration` seconds of scaled time.
    static void Draw(Vector3 start, Vector3 end, Color color, float duration);
    [[nodiscard]] static const std::vector<DebugLine>& All();

    Vector3 start;
    Vector3 end;
    Color color;
    float until = 0;
};

}  // namespace Host
