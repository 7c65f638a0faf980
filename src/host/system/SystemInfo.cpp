#include "host/system/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "core/Guid.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"

namespace Host::SystemInfo {
namespace {

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

std::string ReadOrMakeIdentifier() {
    const Core::Path path = Application::PersistentDataPath() / "device-id";
    if (const auto kept = Core::TryReadFile(path); kept && !kept->empty()) return std::string(Core::AsText(*kept));
    const std::string made = Core::ToHex(Core::Guid::New().bytes);
    Core::Guarded([&] { Core::ReplaceFile(path, Core::AsBytes(made)); });
    return made;
}

}  // namespace

std::string DeviceModel() { return Settings::GetOr<std::string>("device.model", Kernel().machine); }
std::string OperatingSystem() { return Core::Format("{0} {1}", Kernel().sysname, Kernel().release); }
std::string SystemLanguage() { return Settings::GetOr("device.language", "English"); }

std::string DeviceUniqueIdentifier() {
    static const auto& identifier = *new std::string(ReadOrMakeIdentifier());
    return identifier;
}

int32_t ProcessorCount() { return static_cast<int32_t>(sysconf(_SC_NPROCESSORS_ONLN)); }
int32_t MemoryMegabytes() { return static_cast<int32_t>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

}  // namespace Host::SystemInfo
