#pragma once

#include <cstdint>
#include <string_view>

#include "core/Enum.h"

// What the framework itself registers and stores. A game numbers its states, screens and data modules beyond these.
namespace Framework {

enum class StateName : int32_t { CheckAssetsState = 1 };
VELKO_ENUM(StateName, CheckAssetsState)

enum class DataName : int32_t { LanguageDataModule = 1 };
VELKO_ENUM(DataName, LanguageDataModule)

enum class ViewName : int32_t { CheckAssetsViewModule = 1, NetLoadingViewModule = 2 };
VELKO_ENUM(ViewName, CheckAssetsViewModule, NetLoadingViewModule)

/// Keys of the preferences.
namespace LocalDataName {
inline constexpr std::string_view APPKEY = "App_key";
inline constexpr std::string_view CURRENTLANGUAGETYPEKEY = "CurrentLanguageType_Key";
inline constexpr std::string_view PUCHASECACHE = "PUCHASECACHE_Key";  ///< One for each user.
}  // namespace LocalDataName

}  // namespace Framework
