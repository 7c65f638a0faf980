/*
 * Keeps one TCP connection to the game's server: pool workers connect, receive and send
 * heartbeats, and the main thread delivers the messages. Stopping and starting both raise
 * `mRecvTaskVersion`, and a worker whose number no longer matches gives up. `StartConnect` runs
 * `ConnectWorker`, which on success starts `ReceiveWorker`, and then posts `FinishConnect`, where
 * the proxy logs in. Received frames pass through the codec, which queues messages for
 * `MainThreadHandleMessage`.
 */
#include "Framework/Runtime/Basic/SocketNet/SocketNet.h"

#include <thread>

#include <google/protobuf/message_lite.h>
#include <unistd.h>

#include "Framework/Runtime/Basic/SocketNet/NetRecvBuffer.h"
#include "Log/Runtime/VLog.h"
#include "core/ScopeExit.h"
#include "core/async/MainThread.h"
#include "host/assets/Resources.h"
#include "host/loop/Wait.h"
#include "host/net/TcpClient.h"
#include "host/system/Application.h"
#include "host/system/WorkerPool.h"

namespace Framework::SocketNet {
namespace {

using namespace std::chrono_literals;
using Host::TcpState;

constexpr auto PollInterval = 10ms;
constexpr auto ConnectPollInterval = 100ms;
constexpr int32_t ConnectPolls = 100;  ///< Ten seconds.

bool IsConnected(const std::shared_ptr<Host::TcpClient>& client) {
    return client && client->State() == TcpState::Connected;
}

}  // namespace

VELKO_DESCRIBE(SocketNetConnectCtrl, Host::Component) {}
VELKO_DESCRIBE(SocketNetMessageQueue, Host::Component) {}

void SocketNetConnectCtrl::OnFocus(bool hasFocus) {
    // The receive worker ends with a lost connection and opens no new one itself, so the return to
    // the foreground is a moment to look.
    if (const auto client = BindSocketNet; client && hasFocus) client->CheckReconnect("OnApplicationFocus");
}

void SocketNetMessageQueue::OnFrame() {
    if (OnUpdate) OnUpdate();
}

// Setting up

bool SocketNet::Init() {
    const auto config =
        Host::Resources::Load<SocketNetConfig>(Core::Format("{0}.asset.json", SocketNetConfig::Config_Resources_PATH));
    // Nothing has changed up to here, so a failed `Init` leaves an earlier one in force.
    if (!config) {
        VLog::LogError("[Socket]未找到Socket初始化配置文件：参考目录：", SocketNetConfig::Config_PATH);
        VLog::LogError("未能初始化 SocketNet ,未找到配置文件！");
        return false;
    }
    Replace(mConfig, config);
    // A repeated `Init` destroys the earlier object, so that a single component empties the queue.
    Host::Destroy(std::exchange(SocketObject, Host::SceneObject::Create("SocketNet")));
    SocketObject->KeepAcrossScenes();
    // Both components hold the client, which so lives until `DeInit` destroys their object.
    SocketObject->AddComponent<SocketNetConnectCtrl>()->BindSocketNet = shared_from_this();
    Host::SceneObject::Create("MessageQueue", SocketObject)->AddComponent<SocketNetMessageQueue>()->OnUpdate =
        Core::Bind(this, &SocketNet::MainThreadHandleMessage);
    VLog::Log("SocketNet初始化完毕");
    return true;
}

// The connection is closed before the proxy hears `OnUnInit`.
void SocketNet::DeInit() {
    StopSocket();
    Host::Destroy(std::exchange(SocketObject, {}));
    DropProxy();
}

void SocketNet::SetSocketGameHandler(std::shared_ptr<ISocketGameProxyBase> proxy) {
    // Checked before the old proxy is dropped, so a proxy of the wrong type throws and leaves the
    // old one in place.
    const auto full = std::dynamic_pointer_cast<ISocketGameProxy>(proxy);
    if (proxy && !full) throw Core::InvalidCastError("The raw socket client needs an ISocketGameProxy.");
    DropProxy();
    Replace(mGameProxy, full);
    if (full) full->OnInit();
}

void SocketNet::DropProxy() {
    // Lowered first, as `CheckSendHeart` asks for it before it turns to the proxy.
    mLoginSuccess = false;
    if (const auto proxy = GameProxy()) proxy->OnUnInit();
    Replace(mGameProxy, nullptr);
}

void SocketNet::SetSocketGroup(int32_t kind, const std::string& groupName) {
    if (const auto proxy = GameProxy()) proxy->SetSocketGroup(kind, groupName);
}

void SocketNet::SetSocketMessageHandler(std::shared_ptr<ISocketMessageHandler> handler) {
    Replace(mMessageHandler, std::move(handler));
}

// Starting and stopping

bool SocketNet::Connected() const { return IsConnected(Locked(mCurrentClient)); }

// The workers' signal to stop: they poll it, as nothing interrupts them. It turns false once a
// later stop or start has raised the version, or when the application quits.
bool SocketNet::IsCurrent(int64_t version) const {
    return Locked(mRecvTaskVersion) == version && !Host::Application::IsQuitting();
}

bool SocketNet::WarnIfDisabled() const {
    const bool disabled = !IsSocketEnable;
    if (disabled) VLog::LogWarning("SocketNet 被停用");
    return disabled;
}

// Another user, a missing token or a lost connection means a stop and a fresh connect. Otherwise
// the connection stays: the same token changes nothing, and a new one is sent in another login if
// the user was logged in. `Replace` gives back the old value, so that one comparison both stores
// the token and tests it.
void SocketNet::SetTokenAfterLogin(int64_t userid, const std::string& token) {
    if (userid != mUserID || UserToken().empty() || !Connected()) {
        const int64_t stoppedAt = StopSocket();
        mLoginSuccess = false;
        mUserID = userid;
        Replace(mToken, token);
        StartConnectSoon(stoppedAt);
    } else if (Replace(mToken, token) == token) {
        VLog::Log("Set socket token is same, no need reconnect!");
    } else if (const auto proxy = Locked(mGameProxy); proxy && mLoginSuccess) {
        proxy->SendLogin();
    }
}

void SocketNet::CheckReconnect(const std::string& whyneed) {
    if (WarnIfDisabled()) return;
    const bool connected = Connected();
    VLog::LogFormat("CheckReconnect({0}) 检测重新连接... Connected ? {1}", whyneed, connected);
    if (connected) return;
    VLog::Log("失去了连接，尝试重新连接...");
    mLoginSuccess = false;
    VLog::Log("准备重新连接 设置登录状态为 false...");
    VLog::Log("准备重新连接 清理接收数据缓冲区...");  // The next connection has a buffer of its own.
    const int64_t stoppedAt = StopSocket();
    VLog::LogFormat("StartConnect ThreadID : {0}", gettid());
    StartConnect(stoppedAt);
}

// Starts nothing afterwards. The stop also makes any delayed or waiting start stale, since it
// carries an older version.
void SocketNet::OnLoginRepeat() {
    VLog::Log("被挤下线");
    StopSocket();
    mLoginSuccess = false;
}

void SocketNet::OnLoginReconnect() {
    // Without this stop `CheckReconnect` would find the connection alive and return.
    StopSocket();
    mLoginSuccess = false;
    CheckReconnect("服务器要求主动断开重新连接");
}

// Ends the current version and gives the new one, which the caller hands to `StartConnect` as its
// ticket. The version rises and the client is taken out under one lock, so `Connect` cannot
// install a client for a version that has just ended. The close itself happens outside the lock.
int64_t SocketNet::StopSocket() {
    std::unique_lock lock(mLock);
    const int64_t version = ++mRecvTaskVersion;
    const Client client = std::exchange(mCurrentClient, nullptr);
    lock.unlock();
    if (client) client->Close();
    VLog::Log("SocketNet Socket 已停止");
    return version;
}

Core::Task<> SocketNet::StartConnectSoon(int64_t stoppedAt) {
    VLog::LogFormat("StartConnect ThreadID : {0}", gettid());
    if (WarnIfDisabled()) co_return;
    // A stop during this wait raises the version, and the start below then does nothing.
    co_await Host::Delay(10ms);
    StartConnect(stoppedAt);
}

// Starts only if nothing has stopped or started since `stoppedAt`, and runs one attempt at a time.
// Say a stop gave 5: the attempt becomes 6, and a second start that holds 5 is ignored. If a stop
// gives 7 while attempt 6 is unfinished, 7 is parked in `mWaitingStart`, and `FinishConnect` later
// starts it as 8. Had one more stop come in between, the parked 7 would be stale and dropped.
void SocketNet::StartConnect(int64_t stoppedAt) {
    std::unique_lock lock(mLock);
    if (stoppedAt != mRecvTaskVersion) return;
    if (mConnectingVersion != 0) {
        mWaitingStart = stoppedAt;
        lock.unlock();
        return VLog::Log("StartConnect but WaitConnect is running ...");
    }
    const int64_t version = mConnectingVersion = ++mRecvTaskVersion;
    lock.unlock();
    Host::WorkerPool::Run(Core::Bind(this, [this, version] { ConnectWorker(version); }));
}

// Connecting

void SocketNet::ConnectWorker(int64_t version) {
    VLog::LogFormat("Internal start connect threadid is {0}", gettid());
    VLog::LogFormat("SocketNet start connect, switch version to {0}.", version);
    VLog::Guarded([&] {
        if (const Client client = Connect(version)) {
            VLog::Log("连接成功！！！");
            // Receiving is started before the login goes out, because the server's answer arrives
            // through it.
            Host::WorkerPool::Run(
                Core::Bind(this, [=, this] { ReceiveWorker(version, client, std::make_shared<NetRecvBuffer>()); }));
        }
    });
    // Posted after a failed or stale attempt too: `FinishConnect` clears `mConnectingVersion`, and
    // without that every later start would stay parked.
    Core::MainThread::Post(Core::Bind(this, [this, version] { FinishConnect(version); }));
}

/// Null when the attempt has failed or gone stale. Its socket is then closed, since nobody else has seen it.
SocketNet::Client SocketNet::Connect(int64_t version) {
    const auto config = Locked(mConfig);
    if (!config) throw Core::InvalidOperationError("SocketNet has not been initialised.");
    if (!std::in_range<uint16_t>(config->GetPort())) throw Core::OutOfRangeError("The socket's port is out of range.");
    const auto client = std::make_shared<Host::TcpClient>(config->GetHost(), static_cast<uint16_t>(config->GetPort()));

    // Polling lets a stop end the attempt within about 100 ms, instead of after the whole
    // time-out.
    for (int32_t polls = 0; client->State() == TcpState::Connecting; ++polls) {
        if (!IsCurrent(version)) return nullptr;
        if (polls == ConnectPolls) throw Core::IoError("The connection timed out.");
        std::this_thread::sleep_for(ConnectPollInterval);
    }
    if (client->State() == TcpState::Unresolved) return VLog::LogError("无法解析域名 ", config->GetHost()), nullptr;
    if (client->State() == TcpState::Failed) throw Core::IoError(client->Failure());

    // The check and the store share one lock. A stop between them would otherwise miss this
    // client, and it would stay installed and open.
    const std::lock_guard lock(mLock);
    return version == mRecvTaskVersion ? mCurrentClient = client : nullptr;
}

Core::Task<> SocketNet::FinishConnect(int64_t version) {
    // Runs on every way out, early returns included. The attempt is cleared before the parked one
    // starts; in the other order `StartConnect` would see an attempt under way and park it again.
    const Core::ScopeExit over([this] {
        VLog::LogFormat("Internal connect over clear threadid {0}", gettid());
        Replace(mConnectingVersion, 0);
        if (const int64_t stoppedAt = Replace(mWaitingStart, 0)) StartConnect(stoppedAt);
    });
    const auto proxy = Locked(mGameProxy);
    if (!proxy || !IsCurrent(version) || !Connected()) co_return;
    try {
        const Core::Task<> login = proxy->SendLogin();
        // Also ends when the version goes stale, so a login that is never answered cannot hold up
        // the next connect. `Result` then brings a failed login to the log below.
        co_await Host::Until([&] { return login.IsDone() || !IsCurrent(version); });
        if (login.IsDone()) login.Result();
    } catch (...) {
        VLog::LogException(Core::CurrentFailure());
    }
}

// Receiving

void SocketNet::ReceiveWorker(int64_t version, const Client& client, std::shared_ptr<NetRecvBuffer> buffer) {
    if (!IsCurrent(version) || !IsConnected(client)) {
        return VLog::LogFormat("未连接，后台接收数据线程 {0} 已停止！", gettid());
    }
    VLog::LogFormat("启动后台接收数据线程:{0}！！！", gettid());
    VLog::Guarded([&] { Receive(version, *client, *buffer); });
    if (!IsCurrent(version) || !IsConnected(client)) return VLog::LogFormat("后台接收数据线程 {0} 已停止！", gettid());
    VLog::LogFormat("后台接收数据线程 {0} 异常停止，重新启动接收！", gettid());
    // Reached when something threw while the connection is still up. The same buffer goes along,
    // so a half-received frame is not lost.
    Host::WorkerPool::Run(Core::Bind(this, [=, this] { ReceiveWorker(version, client, buffer); }));
}

void SocketNet::Receive(int64_t version, Host::TcpClient& client, NetRecvBuffer& buffer) {
    const NetRecvBuffer::FrameHandler decode = [&](Core::ByteView bytes, int32_t startindex) {
        // One bad frame must not cost the stream its place.
        VLog::Guarded([&] {
            if (const auto codec = Locked(mMessageHandler)) codec->HandleByteMessage(bytes, startindex);
        });
        // Once the version is stale, the frames left in the buffer are not decoded.
        return IsCurrent(version);
    };
    while (IsCurrent(version)) {
        CheckSendHeart();
        const TcpState state = client.State();  // First, so that nothing which came before the end is missed.
        if (client.Available() > 0) {
            const auto now = NetRecvBuffer::Clock::now();
            buffer.OnRecvData(client.Read(buffer.Room(now)), now, decode);
        } else if (state == TcpState::Connected) {
            // On a quiet line this bounds how late a stop or a due heartbeat is noticed, to about
            // 10 ms.
            std::this_thread::sleep_for(PollInterval);
        } else {
            if (state == TcpState::Failed) throw Core::IoError(client.Failure());
            if (state == TcpState::EndOfStream) VLog::LogError("Connection closed !!!!");
            return;
        }
    }
}

void SocketNet::CheckSendHeart() {
    const Core::DateTime now = Core::DateTime::UtcNow();
    // With an interval of 10 s and a clock set back by an hour, the distance is 3600 s and a
    // heartbeat goes out at once. The signed value, -3600 s, would hold heartbeats back for over
    // an hour.
    const auto passed = std::chrono::abs(now - LastSendHeartTime());  // The system's clock may be set back.
    if (passed <= std::chrono::duration<float>(SendHeartInterval) || !mLoginSuccess || !Connected()) return;
    // Stored before sending, so that a `SendHeart` which throws is not repeated until the interval
    // has passed again.
    Replace(mLastSendHeartTime, now);
    if (const auto proxy = Locked(mGameProxy)) proxy->SendHeart();
}

// Messages

void SocketNet::AddMessageHandler(int32_t msgid, MessageHandler handler) {
    // The map is used without the lock, as handlers are added, removed and run on the main thread.
    mRecvMsgHandlerDic[msgid].Add(std::move(handler));
}

void SocketNet::RemoveMessageHandler(int32_t msgid, const MessageHandler& handler) {
    const auto handlers = mRecvMsgHandlerDic.find(msgid);
    if (handlers == mRecvMsgHandlerDic.end()) return;
    while (handlers->second.Contains(handler)) handlers->second.Remove(handler);
}

void SocketNet::SetMessageToQueue(std::shared_ptr<const Message> msg) {
    const std::lock_guard lock(mLock);
    // A null must stay out of the queue: the delivery loop takes null for empty and would stop
    // early.
    if (msg) mRecvMessageQueue.push_back(std::move(msg));
}

void SocketNet::MainThreadHandleMessage() {
    // Takes one message per lock and releases it before the handler runs, so a handler may call
    // methods that lock. Messages queued meanwhile are still delivered in this pass.
    const auto next = [this] {
        const std::lock_guard lock(mLock);
        std::shared_ptr<const Message> msg;
        if (!mRecvMessageQueue.empty()) msg = std::move(mRecvMessageQueue.front()), mRecvMessageQueue.pop_front();
        return msg;
    };
    while (const auto msg = next()) {
        // Fetched anew for each message, since a handler may replace the proxy. Without one the id
        // is 0, and the message is logged and dropped.
        const auto proxy = Locked(mGameProxy);
        const int32_t id = proxy ? proxy->GetSocketMsgID(*msg) : 0;
        if (id <= 0) {
            VLog::LogError(Core::Format("HandleMessage msgid must >=0 but it is {0} ( {1} )", id, msg->GetTypeName()));
        } else if (const auto handlers = mRecvMsgHandlerDic.find(id); handlers != mRecvMsgHandlerDic.end()) {
            handlers->second(*msg);
        } else {
            VLog::LogFormat("Recv Message id = {0} ,msgtype = {1}", id, msg->GetTypeName());
        }
    }
}

void SocketNet::Send(const Message& msg) {
    const auto codec = Locked(mMessageHandler);
    if (!codec) return;
    Core::Bytes frame = codec->ConvertMessageToByteArray(msg);

    // The message shows only as its type: its fields may hold the token.
    const std::string fullName = msg.GetTypeName();
    // "Game.Login" has its last dot at 4, which leaves "Login". Without a dot, `npos + 1` wraps to
    // 0 and the whole name stays. Heartbeats are kept out of the log.
    if (const std::string name = fullName.substr(fullName.rfind('.') + 1); name != "SocketHeartBeatRequest") {
        VLog::LogFormat("Send msg {0} Convert Data Length = {1} msg = {2}", name,
                        frame.empty() ? -1 : std::ssize(frame), fullName);
    }
    if (frame.empty()) return VLog::LogError("要发送的数据有问题，请检查！");
    // The copy keeps the client alive through the write, even if a stop takes it out of
    // `mCurrentClient` meanwhile.
    const Client client = Locked(mCurrentClient);
    if (!IsConnected(client)) return VLog::LogError("网络为连接，无法发送数据！");
    if (!client->Write(std::move(frame)))
        VLog::LogException(Core::IoError("The connection ended before the frame went out."));
}

}  // namespace Framework::SocketNet
