#pragma once

#include <memory>
#include <string_view>

#include "sdk/base/Log/ILog.h"

namespace Velko::Log {

enum class LogLevel : int32_t { Debug = 1, Warning = 2, Error = 3 };
VELKO_ENUM(LogLevel, Debug, Warning, Error)

/// A log with a level and one sink, at first `Debug` and the console. Errors and exceptions pass at any level.
/// What the sink or a format throws reaches the caller. The two settings are for start-up.
class VelkoLogger {
public:
    VelkoLogger() = delete;

    /// Without a sink, logging is a `NullReferenceError`.
    static void SetLogger(std::shared_ptr<ILog> sink);
    static void SetLogLevel(LogLevel level);
    [[nodiscard]] static bool CheckLogLevel(LogLevel level);

    static void Debug(std::string_view message);
    static void Log(std::string_view message, std::string_view tag);
    static void Warning(std::string_view message);

    /// Appends the caller's stack trace.
    static void Error(std::string_view message);
    static void Error(const std::exception& failure);
    static void Exception(const std::exception& failure);

    static void Debug(std::string_view format, const auto& first, const auto&... rest) {
        if (CheckLogLevel(LogLevel::Debug)) Debug(Core::Format(format, first, rest...));
    }
    static void Warning(std::string_view format, const auto& first, const auto&... rest) {
        if (CheckLogLevel(LogLevel::Warning)) Warning(Core::Format(format, first, rest...));
    }
    static void Error(std::string_view format, const auto& first, const auto&... rest) {
        Error(Core::Format(format, first, rest...));
    }
};

}  // namespace Velko::Log
