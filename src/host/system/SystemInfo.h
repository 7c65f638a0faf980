#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What the app runs on.
namespace Host::SystemInfo {

/// The setting "device.model", or else the kind of processor.
[[nodiscard]] std::string DeviceModel();
[[nodiscard]] std::string OperatingSystem();

/// The setting "device.language", such as "English", which is also the default.
[[nodiscard]] std::string SystemLanguage();

/// 32 hexadecimal digits, drawn at random for each installation and kept in its files. Main thread only.
[[nodiscard]] std::string DeviceUniqueIdentifier();

/// The physical address of each network interface that has one, in upper-case hexadecimal digits. Empty when the
/// interfaces cannot be listed.
[[nodiscard]] std::vector<std::string> PhysicalAddresses();

/// The host draws through whatever the display offers, and names no device.
[[nodiscard]] inline std::string GraphicsDeviceName() { return "Generic"; }

[[nodiscard]] int32_t MemoryMegabytes();

}  // namespace Host::SystemInfo
