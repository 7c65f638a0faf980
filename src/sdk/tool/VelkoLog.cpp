#include "sdk/tool/VelkoLog.h"

#include "core/Console.h"
#include "sdk/tool/DataConvert.h"

namespace Velko {

std::string VelkoLog::LogTag = "VelkoLog";
DLogType VelkoLog::MinLogType = DLogType::Log;

bool VelkoLog::IsShow(DLogType type) { return Core::Console::Enabled() && type >= MinLogType; }

void VelkoLog::LogException(std::string_view tag, std::string_view message, const std::exception& failure) {
    Log(tag, message);
    LogErrorFormat(Tagged(tag), "[Exception]{0}", failure);
}

void VelkoLog::Write(DLogType type, std::string_view tag, std::string_view text) {
    const std::string line = Core::Format(tag.empty() ? "[{0}]: {2} " : "[{0}][{1}]: {2} ", LogTag, tag, text);
    if (type == DLogType::Log) Core::Console::Log(line);
    if (type == DLogType::Warning) Core::Console::Warning(line);
    if (type == DLogType::Error) Core::Console::Error(line);
}

void VelkoLog::WriteJson(std::string_view tag, Core::Slot object) {
    if (!IsShow(DLogType::Log)) return;
    Core::Guarded(
        [&] {
            if (const auto json = DataConvert::ToJson(object)) Log(tag, *json);
        },
        [&](const std::exception& failure) { LogError(tag, "LogJsonError:" + Core::Describe(failure)); });
}

void VelkoLog::WriteFailure(std::string_view subject, const std::exception& failure) {
    Core::Console::Error(subject);
    Core::Console::Error(Core::Describe(failure));
}

}  // namespace Velko
