#include "host/system/SystemInfo.h"

#include <algorithm>

#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "core/Guid.h"
#include "core/ScopeExit.h"
#include "core/text/Text.h"
#include "host/system/Application.h"
#include "host/system/DeclaredSetting.h"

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
std::string SystemLanguage() { return Settings::GetDeclared<std::string>("device.language"); }

std::string DeviceUniqueIdentifier() {
    static const auto& identifier = *new std::string(ReadOrMakeIdentifier());
    return identifier;
}

std::vector<std::string> PhysicalAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const Core::ScopeExit release([first] { freeifaddrs(first); });

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        const Core::ByteView address(link.sll_addr, std::min<size_t>(link.sll_halen, sizeof(link.sll_addr)));
        if (std::ranges::any_of(address, std::identity())) addresses.push_back(Core::ToUpper(Core::ToHex(address)));
    }
    return addresses;
}

int32_t MemoryMegabytes() { return static_cast<int32_t>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

}  // namespace Host::SystemInfo
