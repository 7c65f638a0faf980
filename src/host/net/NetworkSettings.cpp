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

}  // namespace

NetworkSettings NetworkSettings::Read() {
    return {.connectTimeout = Seconds("net.connectSeconds", 20),
            .stallTimeout = Seconds("net.stallSeconds", 30),
            .lowestRate = Settings::GetOr<uint64_t>("net.lowestBytesPerSecond", 1024),
            .maxBodyBytes = Settings::GetOr<uint64_t>("net.maxBodyBytes", 64 << 20),
            .maxMessageBytes = Settings::GetOr<uint64_t>("net.maxMessageBytes", 4 << 20),
            .caFile = Settings::GetOr("tls.caFile", "")};
}

}  // namespace Host
