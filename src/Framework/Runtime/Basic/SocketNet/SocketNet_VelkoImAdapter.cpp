/*
 * Passes the long connection's work to the single `LlcMgr` instance and keeps only the proxy and
 * the login details here. `Init` hands over the addresses, and `SetTokenAfterLogin` then
 * authenticates with the user, token, device id and client version. That login uses the version
 * stored at that moment, so `SetClientInfo` belongs before it.
 */
#include "Framework/Runtime/Basic/SocketNet/SocketNet_VelkoImAdapter.h"

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"
#include "host/system/Settings.h"
#include "sdk/im/ImHttpManager.h"
#include "sdk/im/LlcMgr.h"
#include "sdk/tool/Http/HttpClientManager.h"

namespace Framework::SocketNet {

using VelkoSDK::Llc::ImHttpManager;
using VelkoSDK::Llc::LlcLoginClientInfo;
using VelkoSDK::Llc::LlcMgr;

bool SocketNet_VelkoImAdapter::Init() {
    Velko::Http::HttpClientManager::StaticInit();
    try {
        const std::string host = GameApp::NetWork->SocketHost();
        const std::string httpUrl = GameApp::NetWork->ImHttpUrl();
        if (httpUrl.empty()) return LlcMgr::Instance()->Init(host, false);
        return LlcMgr::Instance()->Init({.RequestUrl = "wss://" + host, .HttpRequestUrl = httpUrl});
    } catch (const Host::SettingError& failure) {
        VLog::LogException(failure);
        return false;
    }
}

void SocketNet_VelkoImAdapter::DeInit() { LlcMgr::Instance()->Deinit(); }

bool SocketNet_VelkoImAdapter::Connected() const { return LlcMgr::Instance()->IsConnected(); }

void SocketNet_VelkoImAdapter::CheckReconnect(const std::string& whyneed) {
    VLog::LogFormat("CheckReconnect({0}) 检测重新连接... Connected ? {1}", whyneed, Connected());
}

void SocketNet_VelkoImAdapter::SetClientInfo(const std::string& clientVersion) {
    mClientVersion = clientVersion;
    ImHttpManager::Instance()->SetPublicHeader("ClientVersion", clientVersion);
}

void SocketNet_VelkoImAdapter::SetSocketGroup(int32_t kind, const std::string& groupName) {
    if (const auto proxy = mGameProxy) proxy->SetSocketGroup(kind, groupName);
}

void SocketNet_VelkoImAdapter::SetSocketGameHandler(std::shared_ptr<ISocketGameProxyBase> proxy) {
    // The earlier proxy is shut down before the new one starts, so installing the same proxy again
    // runs `OnUnInit` and then `OnInit` on it. Null only removes.
    if (const auto earlier = mGameProxy) earlier->OnUnInit();
    mGameProxy = proxy;
    if (proxy) proxy->OnInit();
}

void SocketNet_VelkoImAdapter::SetTokenAfterLogin(int64_t userid, const std::string& token) {
    const std::string deviceId = GameApp::NetWork->m_deviceID;
    ImHttpManager::Instance()->SetPublicHeader("DeviceId", deviceId);
    // The same user and token still authenticate again when the connection is down.
    if (userid == mUserID && !mToken.empty() && token == mToken && Connected()) {
        return VLog::Log("Set socket token is same, no need reconnect!");
    }
    mUserID = userid;
    mToken = token;
    LlcMgr::Instance()->Authenticate(std::to_string(userid), token, LlcLoginClientInfo{deviceId, mClientVersion});
}

}  // namespace Framework::SocketNet
