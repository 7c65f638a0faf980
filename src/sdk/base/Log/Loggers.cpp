#include "sdk/base/Log/Loggers.h"

#include "core/Console.h"
#include "core/text/Text.h"
#include "host/net/Http.h"
#include "host/net/Url.h"

namespace Velko::Log {
namespace {

std::string Tagged(std::string_view message, std::string_view tag) { return Core::Format("[{0}]{1}", tag, message); }

/// The form encoding differs from that of an address in these six characters.
std::string FormEncode(std::string_view text) {
    constexpr std::pair<const char*, const char*> differences[] = {{"%20", "+"}, {"%21", "!"}, {"%28", "("},
                                                                   {"%29", ")"}, {"%2A", "*"}, {"~", "%7E"}};
    std::string encoded = Host::Url::Escape(text);
    for (const auto& [inAddress, inForm] : differences) encoded = Core::Replace(encoded, inAddress, inForm);
    return encoded;
}

}  // namespace

void ConsoleLogger::Warning(std::string_view message) { Core::Console::Warning(message); }
void ConsoleLogger::Debug(std::string_view message) { Core::Console::Log(message); }
void ConsoleLogger::Error(std::string_view message) { Core::Console::Error(message); }
void ConsoleLogger::Log(std::string_view message, std::string_view tag) { Debug(Tagged(message, tag)); }

void FileLogger::Log(std::string_view message, std::string_view tag) { WriteLine(Tagged(message, tag)); }
void FileLogger::WriteLine(std::string_view message) { stream.Write(Core::AsBytes(std::string(message) + '\n')); }

void RemoteLogger::Post(std::string_view message, std::string_view tag) const {
    if (!IsEnable()) return;
    Host::Http::Send({.url = Core::Format("{0}/log?msg={1}&tag={2}", remoteURL, FormEncode(message), FormEncode(tag)),
                      .method = "POST"});
}

void ConsoleAndRemoteLogger::Warning(std::string_view message) {
    Core::Console::Warning(message);
    RemoteLogger::Warning(message);
}

void ConsoleAndRemoteLogger::Debug(std::string_view message) { Log(message, "debug"); }

void ConsoleAndRemoteLogger::Error(std::string_view message) {
    Core::Console::Error(message);
    RemoteLogger::Error(message);
}

void ConsoleAndRemoteLogger::Exception(const std::exception& failure) {
    Core::Console::Error(Core::Describe(failure));
    RemoteLogger::Exception(failure);
}

void ConsoleAndRemoteLogger::Warning(std::string_view format, Arguments arguments) {
    Log(Core::FormatList(format, arguments), "warning");
}

void ConsoleAndRemoteLogger::Log(std::string_view message, std::string_view tag) {
    Core::Console::Log(message);
    RemoteLogger::Log(message, tag);
}

}  // namespace Velko::Log
