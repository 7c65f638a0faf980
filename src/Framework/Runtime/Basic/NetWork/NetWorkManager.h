#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Framework/Runtime/Basic/NetWork/INetWorkManager.h"
#include "Framework/Runtime/Basic/NetWork/ServerInfo.h"
#include "host/scene/Component.h"

namespace Framework::NetWork {

/// Knows the address of every back end, and hands the game's requests to the game's own transport. Main thread only.
///
/// An address is the setting "server.KIND.NAME": KIND is "debug", "preRelease" or "release", and NAME stands at each
/// function. Pre-release has its own `Url` and `BattleServerUrl`, and shares the rest with release. Without its setting
/// a debug address comes from `networkSwitchConfig`. A missing one is a `SettingError`, and a server kind that is none
/// of the three an `OutOfRangeError`.
class NetWorkManager : public Host::Component {
    VELKO_CLASS(NetWorkManager);

public:
    static constexpr int32_t m_version = 4;
    static constexpr bool UseChinaServer = true;

    /// "gameUrl". The answer is also kept in `m_url`.
    std::string Url();
    [[nodiscard]] std::string BattleServerUrl() const;  ///< "battleUrl"
    [[nodiscard]] std::string BattleRecordUrl() const;  ///< "battleRecordUrl"
    [[nodiscard]] std::string SocketHost() const;       ///< "chatHost", without a scheme
    [[nodiscard]] std::string ImHttpUrl() const;        ///< "chatUrl"

    // These two go by the build configuration's "ServerType": they are asked before start-up has set the kind here.
    [[nodiscard]] std::string MailHttpUrl() const;       ///< "mailUrl"
    [[nodiscard]] std::string AccountCnHttpUrl() const;  ///< "accountUrl"

    /// The transport stays until it is replaced, also through a restart. Null removes it.
    void SetNetworkManager(std::shared_ptr<INetWorkManager> netWorkManager);

    /// Without a transport this logs an error; without a message it does nothing.
    void Send(MessagePtr message, ResponseCallback callBack, bool isShowMask = false, bool isCache = false,
              std::string key = {}, bool isShowError = true);
    void SendToBattleServer(MessagePtr message, ResponseCallback callBack, bool isShowMask = false,
                            bool isCache = false, std::string key = {}, bool isShowError = true);

    /// False without a transport.
    [[nodiscard]] bool IsNetConnect() const;
    void HandleCommonData(const MessagePtr& msg) const;

    void SetTransID(int64_t transid) { m_transId = transid; }
    [[nodiscard]] static int32_t Version() { return m_version; }

    std::shared_ptr<GameNetWorkSwitchConfig> networkSwitchConfig;  ///< May be null.
    NetWorkUsingType m_netWorkUsingType = NetWorkUsingType::Debug;
    std::string m_url;
    std::string m_account = "test001";
    std::string m_deviceID;
    std::string m_account2;
    std::string m_userID;
    int64_t m_transId = 1;
    int32_t m_serverID = 1;

    /// Gets the rate limiter's analytics events. May be empty.
    Core::Delegate<void(const std::string& eventName, const Core::Value::Map& properties)> onAlarm;

private:
    enum class PreRelease : bool { AsRelease, Own };
    enum class Destination : bool { Game, Battle };

    [[nodiscard]] std::string Address(NetWorkUsingType kind, std::string_view name, std::string ServerInfo::* authored,
                                      PreRelease preRelease = PreRelease::AsRelease) const;
    void SendTo(Destination destination, NetWorkSendData data);

    std::shared_ptr<INetWorkManager> m_networkManager;
};

}  // namespace Framework::NetWork
