#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "host/assets/Asset.h"

namespace Framework {

namespace GameAppConfigNames {
inline constexpr std::string_view Version = "Version";
inline constexpr std::string_view VersionCode = "VersionCode";
inline constexpr std::string_view ServerType = "ServerType";
inline constexpr std::string_view CdnType = "CdnType";
inline constexpr std::string_view IsBuildIn = "IsBuildIn";
inline constexpr std::string_view IsLoadHost = "IsLoadHost";
inline constexpr std::string_view ChannelName = "ChannelName";
}  // namespace GameAppConfigNames

struct GameAppConfigInfo {
    std::string name;
    std::string info;
};
VELKO_RECORD(GameAppConfigInfo, name, info)

/// The build configuration, as it is authored.
class GameAppConfigData : public Host::Asset {
    VELKO_CLASS(GameAppConfigData);

public:
    /// Builds the look-up, unless it stands. A name that occurs twice is an `ArgumentError`.
    void OnEnable() override;

    /// Empty for an unknown name.
    [[nodiscard]] std::string GetConfigInfo(std::string_view entryName) const;

    std::vector<GameAppConfigInfo> m_gameAppConfigInfoList;

private:
    Core::OrderedMap<std::string, GameAppConfigInfo> m_gameAppConfigInfoDic;
};

}  // namespace Framework
