#pragma once

#include <exception>
#include <span>
#include <string_view>

#include "core/text/Format.h"

namespace Velko::Log {

/// Where `VelkoLogger` writes to.
class ILog {
public:
    using Arguments = std::span<const Core::FormatArgument>;

    virtual ~ILog() = default;

    virtual void Warning(std::string_view message) = 0;
    virtual void Debug(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Exception(const std::exception& failure) = 0;

    virtual void Warning(std::string_view format, Arguments arguments) { Warning(Core::FormatList(format, arguments)); }
    virtual void Debug(std::string_view format, Arguments arguments) { Debug(Core::FormatList(format, arguments)); }
    virtual void Error(std::string_view format, Arguments arguments) { Error(Core::FormatList(format, arguments)); }

    virtual void Log(std::string_view message, std::string_view tag) = 0;
};

}  // namespace Velko::Log
