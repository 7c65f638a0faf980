#include "sdk/base/Log/VelkoLogger.h"

#include "core/StackTrace.h"
#include "core/text/Text.h"
#include "sdk/base/Log/Loggers.h"

namespace Velko::Log {
namespace {

LogLevel mLogLevel = LogLevel::Debug;

std::shared_ptr<ILog>& Installed() {
    static auto& mLog = *new std::shared_ptr<ILog>(std::make_shared<ConsoleLogger>());
    return mLog;
}

std::shared_ptr<ILog> Sink() {
    if (!Installed()) throw Core::NullReferenceError("The logger has no sink.");
    return Installed();
}

std::string CallersStackTrace() {
    std::vector<std::string> frames = Core::Split(Core::StackTrace(), '\n');
    std::erase_if(frames, [](const std::string& frame) { return Core::Contains(frame, "VelkoLogger::Error"); });
    return Core::Join(frames, "\n");
}

}  // namespace

void VelkoLogger::SetLogger(std::shared_ptr<ILog> sink) { Installed() = std::move(sink); }
void VelkoLogger::SetLogLevel(LogLevel level) { mLogLevel = level; }
bool VelkoLogger::CheckLogLevel(LogLevel level) { return level >= mLogLevel; }

void VelkoLogger::Debug(std::string_view message) {
    if (CheckLogLevel(LogLevel::Debug)) Sink()->Debug(message);
}

void VelkoLogger::Log(std::string_view message, std::string_view tag) {
    if (CheckLogLevel(LogLevel::Debug)) Sink()->Log(message, tag);
}

void VelkoLogger::Warning(std::string_view message) {
    if (CheckLogLevel(LogLevel::Warning)) Sink()->Warning(message);
}

void VelkoLogger::Error(std::string_view message) {
    Sink()->Error(Core::Format("{0}\n{1}", message, CallersStackTrace()));
}

void VelkoLogger::Error(const std::exception& failure) { Sink()->Error(Core::Describe(failure)); }
void VelkoLogger::Exception(const std::exception& failure) { Sink()->Exception(failure); }

}  // namespace Velko::Log
