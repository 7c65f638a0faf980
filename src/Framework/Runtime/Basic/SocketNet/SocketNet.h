#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "Framework/Runtime/Basic/SocketNet/ISocketNetGame.h"
#include "Framework/Runtime/Basic/SocketNet/SocketNetConfig.h"
#include "core/Event.h"
#include "host/scene/SceneObject.h"

namespace Host {
class TcpClient;
}

namespace Framework::SocketNet {

class NetRecvBuffer;

/// A TCP client for a game's own protobuf protocol, made with `make_shared`. Its owner calls `Init`, switches it on,
/// installs a proxy and a codec, and hands it a token. A lost connection stays lost until `CheckReconnect`, a further
/// token, or the app regaining focus.
///
/// Connecting and receiving run on the host's workers. Each stop begins a new generation, and a worker of an older one
/// ends at its next look. One lock guards what they share, and is never held during a call into the game, so that the
/// codec may stop or reconnect the client from the receive worker.
class SocketNet final : public ISocketNetGame, public std::enable_shared_from_this<SocketNet> {
public:
    /// False when no `SocketNetConfig` is packaged with the app.
    bool Init() override;

    /// The codec and the handlers stay.
    void DeInit() override;

    [[nodiscard]] std::shared_ptr<ISocketGameProxyBase> GameProxy() const override { return Locked(mGameProxy); }
    [[nodiscard]] bool Connected() const override;
    void CheckReconnect(const std::string& whyneed) override;
    [[nodiscard]] bool LoginSuccess() const override { return mLoginSuccess; }
    void SetLoginSuccess(bool value) { mLoginSuccess = value; }
    void SetClientInfo(const std::string& /*clientVersion*/) override {}
    void SetSocketGroup(int32_t kind, const std::string& groupName) override;

    /// A proxy that is no `ISocketGameProxy` is an `InvalidCastError`.
    void SetSocketGameHandler(std::shared_ptr<ISocketGameProxyBase> proxy) override;

    /// A new token of the connected user only sends the login again.
    void SetTokenAfterLogin(int64_t userid, const std::string& token) override;

    void AddMessageHandler(int32_t msgid, MessageHandler handler) override;
    void RemoveMessageHandler(int32_t msgid, const MessageHandler& handler) override;
    void ClearMessageHandler() { std::exchange(mRecvMsgHandlerDic, {}); }
    void SetSocketMessageHandler(std::shared_ptr<ISocketMessageHandler> handler) override;
    void SetMessageToQueue(std::shared_ptr<const Message> msg) override;
    void OnSetLoginSuccess() override { mLoginSuccess = true; }
    void OnLoginRepeat() override;
    void OnLoginReconnect() override;
    [[nodiscard]] Core::DateTime LastRecvHeartTime() const override { return Locked(mLastRecvHeartTime); }
    void SetLastRecvHeartTime(Core::DateTime time) override { Replace(mLastRecvHeartTime, time); }
    [[nodiscard]] Core::DateTime LastSendHeartTime() const { return Locked(mLastSendHeartTime); }
    [[nodiscard]] std::string UserToken() const override { return Locked(mToken); }
    void Send(const Message& msg) override;

    /// From the start of a connect until its login has been sent.
    [[nodiscard]] bool mIsConnecting() const { return Locked(mConnectingVersion) != 0; }

    // These have no effect.
    using GroupHandler = Core::Delegate<void(int32_t kind, const std::string& groupName)>;
    void OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    void AddJoinGroupHandler(const GroupHandler& /*handler*/) {}
    void RemoveJoinGroupHandler(const GroupHandler& /*handler*/) {}
    void AddQuitGroupHandler(const GroupHandler& /*handler*/) {}
    void RemoveQuitGroupHandler(const GroupHandler& /*handler*/) {}

    std::atomic<bool> IsSocketEnable = false;
    std::atomic<float> SendHeartInterval = 5;  ///< In seconds of the system's time.

private:
    using RecvMsgHandler = Core::Event<const Message&>;
    using Client = std::shared_ptr<Host::TcpClient>;

    template <class T>
    [[nodiscard]] T Locked(const T& shared) const {
        const std::lock_guard lock(mLock);
        return shared;
    }

    /// Gives the old value, which so dies outside the lock.
    template <class T>
    T Replace(T& shared, std::type_identity_t<T> value) {
        const std::lock_guard lock(mLock);
        return std::exchange(shared, std::move(value));
    }

    [[nodiscard]] bool IsCurrent(int64_t version) const;
    [[nodiscard]] bool WarnIfDisabled() const;
    int64_t StopSocket();
    void DropProxy();

    /// Each starts nothing when there has been a further stop since the one that gave `stoppedAt`.
    Core::Task<> StartConnectSoon(int64_t stoppedAt);
    void StartConnect(int64_t stoppedAt);

    void ConnectWorker(int64_t version);
    Client Connect(int64_t version);
    Core::Task<> FinishConnect(int64_t version);

    void ReceiveWorker(int64_t version, const Client& client, std::shared_ptr<NetRecvBuffer> buffer);
    void Receive(int64_t version, Host::TcpClient& client, NetRecvBuffer& buffer);
    void CheckSendHeart();
    void MainThreadHandleMessage();

    // The main thread's.
    Host::Ref<Host::SceneObject> SocketObject;
    std::unordered_map<int32_t, RecvMsgHandler> mRecvMsgHandlerDic;
    int64_t mUserID = 0;

    std::atomic<bool> mLoginSuccess = false;

    mutable std::mutex mLock;
    std::shared_ptr<const SocketNetConfig> mConfig;
    std::string mToken;
    std::shared_ptr<ISocketGameProxy> mGameProxy;
    std::shared_ptr<ISocketMessageHandler> mMessageHandler;
    std::deque<std::shared_ptr<const Message>> mRecvMessageQueue;
    Client mCurrentClient;
    Core::DateTime mLastSendHeartTime;
    Core::DateTime mLastRecvHeartTime;
    int64_t mRecvTaskVersion = 0;
    int64_t mConnectingVersion = 0;  ///< Of the connect under way; 0 when there is none.
    int64_t mWaitingStart = 0;       ///< The `stoppedAt` of a start that waits for that connect to end.
};

/// Has its client check the connection when the app regains focus.
class SocketNetConnectCtrl : public Host::Component {
    VELKO_CLASS(SocketNetConnectCtrl);

public:
    std::shared_ptr<ISocketNet> BindSocketNet;

private:
    void OnFocus(bool hasFocus) override;
};

/// Calls `OnUpdate` in each frame.
class SocketNetMessageQueue : public Host::Component {
    VELKO_CLASS(SocketNetMessageQueue);

public:
    Core::Action OnUpdate;

private:
    void OnFrame() override;
};

}  // namespace Framework::SocketNet
