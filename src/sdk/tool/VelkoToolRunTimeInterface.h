#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velko {

/// What the tool library asks of the platform.
namespace VelkoToolRunTimeInterface {

/// The version code of the installed package; 0, and an error line, when it cannot be read.
[[nodiscard]] int32_t GetAppBuildCode();

/// Makes the system's HTTP proxy, if it has one, that of every request.
void InitProxy();

/// Whether the system has a proxy. A port that is no number reads as -1.
bool GetSystemProxyAndroid(std::string& host, int32_t& port);
inline bool GetSystemProxy(std::string& host, int32_t& port) { return GetSystemProxyAndroid(host, port); }

/// This platform has no store overlay.
inline void DisplayOverlay(std::string_view /*pAppIdentifier*/, std::string_view /*pReleaseId*/,
                           int32_t /*pPosition*/) {}

}  // namespace VelkoToolRunTimeInterface

namespace Tool::VelkoSystemInfo {

/// `GetAppBuildCode`, asked only once.
[[nodiscard]] int32_t GetBuildCode();

}  // namespace Tool::VelkoSystemInfo
}  // namespace Velko
