/*
 * Lists the fields of the server asset for the host and builds a set of endpoints from single
 * strings.
 */
#include "Framework/Runtime/Basic/NetWork/ServerInfo.h"

namespace Framework {

VELKO_DESCRIBE(GameNetWorkSwitchConfig, Host::Asset) { VELKO_FIELDS(CurServerInfo, CurSererInfoCN, ServerInfos); }

// All the parameters are strings, so the compiler does not notice two arguments in the wrong
// order.
ServerInfo::ServerInfo(std::string name, std::string networkUrl, std::string socketUrl, std::string mailUrl,
                       std::string imHttpUrl, std::string battleRecordUrl, std::string accountUrl,
                       std::string battleServerUrl)
    : Name(std::move(name)),
      NetworkUrl(std::move(networkUrl)),
      SocketUrl(std::move(socketUrl)),
      ImHttpUrl(std::move(imHttpUrl)),
      MailUrl(std::move(mailUrl)),
      BattleRecordUrl(std::move(battleRecordUrl)),
      VelkoCnAccountUrl(std::move(accountUrl)),
      BattleServerUrl(std::move(battleServerUrl)) {}

}  // namespace Framework
