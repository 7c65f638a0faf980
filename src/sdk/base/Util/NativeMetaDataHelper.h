#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The meta-data of the app's manifest.
namespace Velko::Base::NativeMetaDataHelper {

/// Asks the package manager to include the meta-data.
inline constexpr int32_t GetMetaDataFlag = 128;

/// None for a missing entry, and, with an error line, for any failure.
[[nodiscard]] std::optional<std::string> GetMetaDataValue(const std::string& key);

/// "CHANNEL_ID"; 0 when it is missing or no number.
[[nodiscard]] int32_t GetChannelId();

/// The meta-data has no version.
[[nodiscard]] inline std::string GetVersionName() { return {}; }
[[nodiscard]] inline int32_t GetVersionCode() { return 0; }

}  // namespace Velko::Base::NativeMetaDataHelper
