/*
 * Keeps the debug lines and the frame-time log in one object, which hooks itself to the input
 * phase of the frame loop when a profiler or line function is first called. From then on, that
 * phase drops expired lines and, if profiling has a log, appends one record.
 */
#include "host/system/Diagnostics.h"

#include "core/io/Binary.h"
#include "host/loop/FrameLoop.h"
#include "host/loop/Time.h"

namespace Host {
namespace {

struct Diagnostics {
    Diagnostics() { FrameLoop::Append<Phase::Input, Diagnostics>(Core::Bind(this, &Diagnostics::BeginFrame)); }

    void BeginFrame() {
        // With `<=`, a line of zero duration goes at the next frame even while scaled time stands
        // still.
        std::erase_if(lines, [](const DebugLine& line) { return line.until <= Time::Scaled(); });
        if (!profiling || !log) return;
        Core::BinaryWriter record;
        record.Write<int64_t>(Time::FrameCount());
        record.Write<float>(Time::UnscaledDeltaTime());
        log->Write(record.Data());
    }

    bool profiling = false;
    std::optional<Core::File> log;
    std::vector<DebugLine> lines;
};

Diagnostics& TheDiagnostics() {
    // Never freed, since the frame loop keeps a callback bound to its address.
    static auto& diagnostics = *new Diagnostics;
    return diagnostics;
}

}  // namespace

bool Profiler::Enabled() { return TheDiagnostics().profiling; }
void Profiler::SetEnabled(bool enabled) { TheDiagnostics().profiling = enabled; }

void Profiler::SetBinaryLog(const std::optional<Core::Path>& file) {
    // Closes the old log before the new one opens, which may be the same file. If opening throws,
    // no log is left.
    TheDiagnostics().log.reset();
    if (file) TheDiagnostics().log.emplace(*file, Core::File::Mode::Truncate);
}

void DebugLine::Draw(Vector3 start, Vector3 end, Color color, float duration) {
    TheDiagnostics().lines.push_back({start, end, color, Time::Scaled() + duration});
}

const std::vector<DebugLine>& DebugLine::All() { return TheDiagnostics().lines; }

}  // namespace Host
