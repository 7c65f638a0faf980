#pragma once

#include <string_view>

/// The profiler's switches. The sample markers have no effect, and cost nothing.
class P {
public:
    P() = delete;

    static void OpenProfiler(std::string_view name);
    static void CloseProfiler();

    /// Logs to "profilerLog.raw" in the app's persistent folder.
    static void OpenBinaryLog();
    static void CloseBinaryLog();

    static void BeginSample(std::string_view /*name*/) {}
    static void EndSample() {}
    static void BeginSampleGetType(std::string_view /*title*/, const auto& /*object*/, std::string_view /*tag*/) {}
    static void BeginSampleGetType(const auto& /*object*/, std::string_view /*tag*/) {}
    static void EndSampleGetType() {}
    static void BeginSampleDelegate(std::string_view /*tag*/, const auto& /*callback*/) {}
    static void EndSampleDelegate() {}
};
