#include "host/net/NetworkSettings.h"

#include "host/system/Settings.h"

namespace Host {
namespace {

std::chrono::milliseconds Seconds(std::string_view name, double fallback) {
    constexpr double day = 24 * 60 * 60;
    const double seconds = Settings::GetOr(name, fallback);
    if (!(seconds > 0 && seconds <= day))
        throw SettingError(Core::Format("The setting \"{0}\" must be above 0 and at most {1}.", name, day));
    return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

/// Bounded so that no product of a count and a time can overflow.
uint64_t Bytes(std::string_view name, uint64_t fallback, uint64_t lowest) {
    constexpr uint64_t most = uint64_t{1} << 40;
    const double bytes = Settings::GetOr(name, static_cast<double>(fallback));
    if (!(bytes >= static_cast<double>(lowest) && bytes <= static_cast<double>(most)))
        throw SettingError(Core::Format("The setting \"{0}\" must be from {1} to {2}.", name, lowest, most));
    return static_cast<uint64_t>(bytes);
}

}  // namespace

NetworkSettings NetworkSettings::Read() {
    return {.connectTimeout = Seconds("net.connectSeconds", 20),
            .stallTimeout = Seconds("net.stallSeconds", 30),
            .lowestRate = Bytes("net.lowestBytesPerSecond", 1024, 0),
            .maxBodyBytes = Bytes("net.maxBodyBytes", 64 << 20, 1),
            .maxMessageBytes = Bytes("net.maxMessageBytes", 4 << 20, 1),
            .caFile = Settings::GetOr("tls.caFile", "")};
}

}  // namespace Host
