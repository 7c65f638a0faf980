/*
 * Works out the address of each back end from the server kind and the settings, and passes
 * messages to the installed transport. The address getters share one lookup and differ in the
 * kind, the setting's name, the fallback field and the treatment of pre-release. A send is packed
 * into one record, checked, given another address if it is for the battle server, and run as a
 * routine on this component. Set the server kind before installing the transport, because
 * installation hands over both address and kind.
 */
#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"

#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"
#include "host/system/Settings.h"

namespace Framework::NetWork {
namespace {

// The cast accepts any number; one outside 1 to 3 is turned down by the throw in `Address`.
NetWorkUsingType ConfiguredKind() {
    return static_cast<NetWorkUsingType>(GameApp::Config->GetInt(GameAppConfigNames::ServerType));
}

/// Holds the transport, which may be replaced while the request is under way.
Host::Routine Transmit(std::shared_ptr<INetWorkManager> transport, NetWorkSendData data) {
    // The transport may return an empty routine, so the result is tested before it is awaited.
    if (const Host::Routine sending = transport->SendWebRequest(std::move(data), 0)) co_await sending;
}

}  // namespace

VELKO_DESCRIBE(NetWorkManager, Host::Component) {
    VELKO_FIELDS(networkSwitchConfig, m_netWorkUsingType, m_url, m_account, m_deviceID, m_account2, m_userID, m_transId,
                 m_serverID);
}

std::string NetWorkManager::Url() {
    return m_url = Address(m_netWorkUsingType, "gameUrl", &ServerInfo::NetworkUrl, PreRelease::Own);
}

std::string NetWorkManager::BattleServerUrl() const {
    return Address(m_netWorkUsingType, "battleUrl", &ServerInfo::BattleServerUrl, PreRelease::Own);
}

std::string NetWorkManager::BattleRecordUrl() const {
    return Address(m_netWorkUsingType, "battleRecordUrl", &ServerInfo::BattleRecordUrl);
}

std::string NetWorkManager::SocketHost() const {
    return Address(m_netWorkUsingType, "chatHost", &ServerInfo::SocketUrl);
}

std::string NetWorkManager::ImHttpUrl() const { return Address(m_netWorkUsingType, "chatUrl", &ServerInfo::ImHttpUrl); }

std::string NetWorkManager::MailHttpUrl() const { return Address(ConfiguredKind(), "mailUrl", &ServerInfo::MailUrl); }

std::string NetWorkManager::AccountCnHttpUrl() const {
    return Address(ConfiguredKind(), "accountUrl", &ServerInfo::VelkoCnAccountUrl);
}

// With `PreRelease::AsRelease`, the default, "chatUrl" on a pre-release server is read from
// "server.release.chatUrl"; with `Own`, "gameUrl" is read from "server.preRelease.gameUrl".
// `authored` points to the member of the debug record that stands in for a missing debug setting.
std::string NetWorkManager::Address(NetWorkUsingType kind, std::string_view name, std::string ServerInfo::* authored,
                                    PreRelease preRelease) const {
    const auto setting = [name](std::string_view set) { return Core::Format("server.{0}.{1}", set, name); };
    switch (kind) {
        case NetWorkUsingType::Debug:
            if (!networkSwitchConfig) return Host::Settings::Get(setting("debug"));
            return Host::Settings::GetOr(setting("debug"), networkSwitchConfig->CurSererInfoCN.*authored);
        case NetWorkUsingType::PreRelease:
            return Host::Settings::Get(setting(preRelease == PreRelease::Own ? "preRelease" : "release"));
        case NetWorkUsingType::Release: return Host::Settings::Get(setting("release"));
    }
    throw Core::OutOfRangeError(Core::Format("{0} is no server kind.", kind));
}

void NetWorkManager::SetNetworkManager(std::shared_ptr<INetWorkManager> netWorkManager) {
    m_networkManager = std::move(netWorkManager);
    // The local copy keeps this transport alive through `SetData`, even if that call installs
    // another. For null no address is looked up, so removing a transport needs no setting.
    if (const auto transport = m_networkManager) {
        const std::string url = Url();
        VLog::LogFormat("{0}.SetNetworkManager url = {1}", Core::TypeOf(*this).Name(), url);
        transport->SetData(url, m_version, m_netWorkUsingType);
    }
}

void NetWorkManager::Send(MessagePtr message, ResponseCallback callBack, bool isShowMask, bool isCache, std::string key,
                          bool isShowError) {
    SendTo(Destination::Game,
           {std::move(message), std::move(callBack), isShowMask, isCache, isShowError, std::move(key), {}});
}

void NetWorkManager::SendToBattleServer(MessagePtr message, ResponseCallback callBack, bool isShowMask, bool isCache,
                                        std::string key, bool isShowError) {
    SendTo(Destination::Battle,
           {std::move(message), std::move(callBack), isShowMask, isCache, isShowError, std::move(key), {}});
}

void NetWorkManager::SendTo(Destination destination, NetWorkSendData data) {
    if (!m_networkManager) return VLog::LogError("m_networkManager == null");
    if (!data.m_message) return;
    // Looked up at each send, so a change of server kind reaches the next battle message, whereas
    // the game address was handed to the transport at its installation.
    if (destination == Destination::Battle) data.replaceUrl = BattleServerUrl();
    StartRoutine(Transmit(m_networkManager, std::move(data)));
}

bool NetWorkManager::IsNetConnect() const {
    const auto transport = m_networkManager;
    return transport && transport->IsNetConnect();
}

void NetWorkManager::HandleCommonData(const MessagePtr& msg) const {
    if (const auto transport = m_networkManager) transport->HandleCommonData(msg);
}

}  // namespace Framework::NetWork
