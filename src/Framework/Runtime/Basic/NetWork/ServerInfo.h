#pragma once

#include <string>
#include <vector>

#include "host/assets/Asset.h"

namespace Framework {

/// One set of server endpoints.
struct ServerInfo {
    ServerInfo() = default;

    /// Mind that the mail address comes before the chat's here, and after it in the record.
    ServerInfo(std::string name, std::string networkUrl, std::string socketUrl, std::string mailUrl,
               std::string imHttpUrl, std::string battleRecordUrl, std::string accountUrl, std::string battleServerUrl);

    std::string Name;
    std::string NetworkUrl;
    std::string SocketUrl;  ///< A host name, without a scheme.
    std::string ImHttpUrl;
    std::string MailUrl;
    std::string BattleRecordUrl;
    std::string VelkoCnAccountUrl;
    std::string BattleServerUrl;
};
VELKO_RECORD(ServerInfo, Name, NetworkUrl, SocketUrl, ImHttpUrl, MailUrl, BattleRecordUrl, VelkoCnAccountUrl,
             BattleServerUrl)

/// The servers of a debug build, as a deployment authors them. Only `CurSererInfoCN` is read.
class GameNetWorkSwitchConfig : public Host::Asset {
    VELKO_CLASS(GameNetWorkSwitchConfig);

public:
    ServerInfo CurServerInfo;
    ServerInfo CurSererInfoCN;
    std::vector<ServerInfo> ServerInfos;  ///< The sets that a developer picks the two from.
};

}  // namespace Framework
