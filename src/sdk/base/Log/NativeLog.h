#pragma once

#include <string_view>

#include "core/Console.h"
#include "core/text/Format.h"

/// Console lines with a fixed prefix.
namespace Velko::NativeLog::Debug {

inline void Log(std::string_view message, std::string_view tag = "Log") {
    Core::Console::Log(Core::Format("[{0}]:{1}", tag, message));
}

void LogWarning(const auto& object) { Core::Console::Warning("[Warning]:" + Core::ToText(object)); }
void LogError(const auto& object) { Core::Console::Error("[Error]:" + Core::ToText(object)); }

}  // namespace Velko::NativeLog::Debug
