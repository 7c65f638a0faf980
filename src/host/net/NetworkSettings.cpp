/*
 * Reads the declared network settings anew on each call and hands them over as one plain value,
 * with times turned from fractional seconds into milliseconds.
 */
#include "host/net/NetworkSettings.h"

#include "host/system/DeclaredSetting.h"

namespace Host {
namespace {

std::chrono::milliseconds Seconds(std::string_view name) {
    // Rounding up keeps a tiny positive time from becoming 0: 0.0004 s gives 1 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(
        std::chrono::duration<double>(Settings::GetDeclared<double>(name)));
}

}  // namespace

NetworkSettings NetworkSettings::Read() {
    return {.connectTimeout = Seconds("net.connectSeconds"),
            .stallTimeout = Seconds("net.stallSeconds"),
            .lowestRate = Settings::GetDeclared<uint64_t>("net.lowestBytesPerSecond"),
            .maxBodyBytes = Settings::GetDeclared<uint64_t>("net.maxBodyBytes"),
            .maxMessageBytes = Settings::GetDeclared<uint64_t>("net.maxMessageBytes"),
            .caFile = Settings::GetDeclared<std::string>("tls.caFile")};
}

}  // namespace Host
