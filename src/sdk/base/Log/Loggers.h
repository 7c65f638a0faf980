#pragma once

#include <string>

#include "core/io/File.h"
#include "sdk/base/Log/ILog.h"

namespace Velko::Log {

class ConsoleLogger : public ILog {
public:
    using ILog::Debug;
    using ILog::Error;

    void Warning(std::string_view message) override;
    void Debug(std::string_view message) override;
    void Error(std::string_view message) override;
    void Error(const std::exception& failure) { Error(Core::Describe(failure)); }
    void Exception(const std::exception& failure) override { Error(failure); }

    /// A formatted warning is a log line.
    void Warning(std::string_view format, Arguments arguments) override { Debug(format, arguments); }
    void Log(std::string_view message, std::string_view tag) override;
};

/// Appends one line for each message, and hands it to the system at once. Failures are `IoError`s.
class FileLogger : public ILog {
public:
    using ILog::Debug;
    using ILog::Error;
    using ILog::Warning;

    explicit FileLogger(Core::Path path) : stream(std::move(path), Core::File::Mode::Append) {}

    void Warning(std::string_view message) override { WriteLine(message); }
    void Debug(std::string_view message) override { WriteLine(message); }
    void Error(std::string_view message) override { WriteLine(message); }
    void Exception(const std::exception& failure) override { WriteLine(Core::Describe(failure)); }
    void Log(std::string_view message, std::string_view tag) override;

    void Trace(std::string_view message) { WriteLine(message); }
    void Info(std::string_view message) { WriteLine(message); }
    void Fatal(std::string_view format, const auto&... arguments) { WriteLine(Core::Format(format, arguments...)); }

private:
    void WriteLine(std::string_view message);

    Core::File stream;
};

/// Posts each line to a collector, and neither waits for the answer nor tries again. Main thread only.
class RemoteLogger : public ILog {
public:
    using ILog::Debug;
    using ILog::Error;
    using ILog::Warning;

    void Warning(std::string_view message) override { Post(message, "warning"); }
    void Debug(std::string_view message) override { Post(message, "debug"); }
    void Error(std::string_view message) override { Post(message, "error"); }
    void Error(const std::exception& failure) { Error(Core::Describe(failure)); }
    void Exception(const std::exception& failure) override { Post(Core::Describe(failure), "exception"); }
    void Log(std::string_view message, std::string_view tag) override { Post(message, tag); }

    [[nodiscard]] bool IsEnable() const { return !remoteURL.empty(); }

    std::string remoteURL;  ///< The collector's address. While it is empty nothing is sent.

private:
    void Post(std::string_view message, std::string_view tag) const;
};

/// Writes each line to the console, and then posts it.
class ConsoleAndRemoteLogger : public RemoteLogger {
public:
    using RemoteLogger::Debug;
    using RemoteLogger::Error;

    void Warning(std::string_view message) override;
    void Debug(std::string_view message) override;
    void Error(std::string_view message) override;
    void Exception(const std::exception& failure) override;

    /// On the console a formatted warning is a log line, and a tagged line goes without its tag.
    void Warning(std::string_view format, Arguments arguments) override;
    void Log(std::string_view message, std::string_view tag) override;
};

}  // namespace Velko::Log
