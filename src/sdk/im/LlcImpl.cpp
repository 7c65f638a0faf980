/*
 * Runs a chat client over one WebSocket connection, driven by a state machine and a regular
 * update. OnUpdate fires triggers, and the machine answers through OnEntry, which opens the
 * connection, starts the login or tears both down. Frames posted by the game wait in a queue until
 * the state is Authorised, then go out one per update and are matched to their answers by request
 * id. Incoming text is parsed, offered to the receivers, and then answers a request, changes the
 * state or reaches a subscriber. Callbacks may call back into the client, so a saved connection
 * generation is compared after them.
 */
#include "sdk/im/LlcImpl.h"

#include <algorithm>
#include <tuple>

#include "core/Console.h"
#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/async/MainThread.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/loop/Wait.h"
#include "host/system/Application.h"
#include "host/system/SystemInfo.h"
#include "sdk/im/ImHttpManager.h"
#include "sdk/im/LlcMessageReceiver.h"
#include "sdk/tool/VelkoLog.h"

namespace VelkoSDK::Llc {
namespace {

using Velko::VelkoLog;

/// Calls the game's code, if there is any. What it throws is logged.
void CallBack(const auto& callback, const auto&... arguments) {
    if (callback) Core::Guarded([&] { callback(arguments...); });
}

// The success flag is derived from the code, so the two arguments cannot contradict each other.
void Report(const ILlc::ResultCallback& callback, int32_t code) { CallBack(callback, code == 0, code); }

// Event subscriptions and the lookup in NotifySubscribers both build their keys here, so the form
// must stay the same for both. Action "a" with sub-module "b" gives "a#b".
std::string KeyOf(std::string_view action, std::string_view subModule) {
    return Core::Format("{0}#{1}", action, subModule);
}

std::string KeyOf(LlcNotificationType event) {
    using enum LlcNotificationType;
    using namespace LlcSubModule;
    switch (event) {
        case Connected: return KeyOf(LlcActionType::ConnectionState, ConnectionStateConnected);
        case Authorised: return KeyOf(LlcActionType::ConnectionState, ConnectionStateAuthorised);
        case GroupMessage: return KeyOf(LlcActionType::Im, ImGroupMessage);
        case SendPrivateMessage: return KeyOf(LlcActionType::Im, ImSendPrivateMessage);
        case PrivateMessage: return KeyOf(LlcActionType::Im, ImPrivateMessage);
        case Disconnected: return KeyOf(LlcActionType::ConnectionState, ConnectionStateDisconnected);
    }
    // The switch has no default, so a number cast to the enum without a matching case ends here
    // instead of giving an empty key.
    throw Core::OutOfRangeError(Core::Format("{0} is no notification type.", event));
}

std::string DefaultClientVersionInfo() {
    return Core::Json::Write(Core::Value::Map{{LlcRequestKey::ClientVersion, Host::Application::Version()},
                                              {LlcRequestKey::OsVersion, Host::SystemInfo::OperatingSystem()}});
}

// The id is the key of both _messageCallbacks and _messageCache, so a frame needs one before it is
// stored. An id already set is kept, which lets PostRequest and SendRequest both call this for the
// same frame.
void EnsureId(LlcRequest& request) {
    if (request.requestId.empty()) request.requestId = Core::Guid::New().ToString();
}

/// A blank text and a JSON null give a frame without an action; anything else that is no frame gives none.
std::optional<LlcResponse> ParseFrame(std::string_view text) {
    try {
        return Core::Trim(text).empty() ? LlcResponse() : Core::Json::Deserialize<LlcResponse>(text);
    } catch (const Core::Error& failure) {
        VelkoLog::LogWarningFormat(VelkoLog::Tagged(LlcLogTag), "A frame was dropped: {0}", failure.what());
        return std::nullopt;
    }
}

}  // namespace

LlcImpl::LlcImpl(Core::Ref<CoroutineRunner> runner)
    : m_machine([this](LlcState state) { OnEntry(state); }), m_runner(runner) {}

// The connection

bool LlcImpl::Init(const std::string& serviceDomain, bool noWaitForConnectSignal) {
    // One domain serves both halves: the socket opens at its root, and the HTTPS API lies below a
    // fixed path. An empty domain gives false before anything has changed.
    return !serviceDomain.empty() &&
           Init("wss://" + serviceDomain, "https://" + serviceDomain + "/velkogame/im", noWaitForConnectSignal);
}

bool LlcImpl::Init(const std::string& serviceWssUrl, const std::string& serviceHttpUrl, bool noWaitForConnectSignal) {
    return !serviceWssUrl.empty() && !serviceHttpUrl.empty() &&
           Init({.RequestUrl = serviceWssUrl,
                 .HttpRequestUrl = serviceHttpUrl,
                 .NoWaitForConnectSignal = noWaitForConnectSignal});
}

bool LlcImpl::Init(LlcConnectOptions opt) {
    // While a connection exists, options that need no new one are refused with false and nothing
    // is stored. Without a connection the call always goes on.
    if (m_connection && !m_connection->NeedReconnect(opt)) return false;
    try {
        if (opt.ClientVersionInfo.empty()) opt.ClientVersionInfo = DefaultClientVersionInfo();
        // Must come before m_options is replaced: SetCredentials compares the new user with the
        // one still stored there, and only a difference raises the user generation and clears the
        // blacklist.
        SetCredentials(opt.UserId, opt.Token);
        m_options = std::move(opt);
        VelkoLog::Log(LlcLogTag, "Im URL: " + m_options.RequestUrl);
        EventTracker().TrackInit();
        // Fired once the options are in place, because Connect builds the connection from them.
        m_machine.ChangeState(LlcTrigger::Init);
        return true;
    } catch (...) {
        // A failure is tracked and logged, and the caller learns of it only through the false
        // result.
        const std::exception& failure = Core::CurrentFailure();
        EventTracker().TrackInternalError(failure.what());
        VelkoLog::LogException(LlcLogTag, "Init Error", failure);
        return false;
    }
}

void LlcImpl::OnUpdate(float unscaledDeltaTime, bool connectionStatus) {
    // Runs ahead of the network check, so frames of an earlier user fail even while the device is
    // offline.
    FailFramesOfOtherUsers();
    // Without a network nothing is sent and no timer advances, so the wait before a reconnect does
    // not run down while offline.
    if (!connectionStatus) return m_machine.ChangeState(LlcTrigger::OnConnClose);

    // Read once, so one update takes at most one of the steps below; a state entered here is acted
    // on in a later update.
    const LlcState state = m_machine.State();
    if (state == LlcState::ReadyForConnect) {
        m_machine.ChangeState(LlcTrigger::Connect);
    } else if (state == LlcState::Authorised) {
        SendNext(unscaledDeltaTime);
    } else if (state == LlcState::Disconnected && _connectTimer.Advance(unscaledDeltaTime)) {
        m_machine.ChangeState(LlcTrigger::ReConnect);
        NotifyState(LlcSubModule::ConnectionStateReconnecting);
    } else if (state == LlcState::TokenExpired && _tokenTimer.Advance(unscaledDeltaTime)) {
        // The state moves first, because ProcessRefreshToken may fail at once, and its OnTokenFail
        // has to follow the RefreshToken trigger.
        m_machine.ChangeState(LlcTrigger::RefreshToken);
        ProcessRefreshToken();
    }
}

void LlcImpl::OnEntry(LlcState state) {
    if (state == LlcState::Connecting) {
        Connect();
    } else if (state == LlcState::Connected) {
        // A login routine from an earlier entry is ended first, so that only one waits for
        // credentials. The socket may be up well before the game signs in; the login then goes out
        // once both user and token are set.
        m_runner->KillCoroutine(m_loginRoutine);
        m_loginRoutine = m_runner->RunCoroutine(WithCredentials([this] { SendLogin(); }));
    } else if (state == LlcState::ReadyForConnect || state == LlcState::Disconnected || state == LlcState::Kicked) {
        ResetConnection();
    }
}

// May be called with no connection: it then clears the flags, the login routine and the connection
// id, and notifies nobody. Connect relies on this when it starts from nothing.
void LlcImpl::ResetConnection() {
    m_hasJoinedBroadcastGroup = false;
    _tokenFailStatus = false;
    if (m_runner) m_runner->KillCoroutine(m_loginRoutine);
    const bool hadConnection = m_connection != nullptr;
    if (hadConnection) {
        m_connection.reset();
        // Raised before subscribers are told, so that a caller further up, such as
        // OnWebSocketMessage, can see that its connection is gone and leave the rest of its frame.
        ++m_connectionGeneration;
        NotifyState(LlcSubModule::ConnectionStateClosed);
    }
    EventTracker().ConnectionId.clear();
    // Decided by the saved flag, since m_connection is already null. It comes last because the
    // callbacks it runs may use the client, which by now has been reset.
    if (hadConnection) FailFramesInFlight();
}

/// What was sent on a connection is answered on it or never: once it is gone, each such frame fails with the client's
/// own code, in the order sent, and is not tracked as answered. Frames still queued wait for the next connection.
void LlcImpl::FailFramesInFlight() {
    std::vector<LlcRequest> sent;
    // The cache is emptied in one step before any callback runs, so a frame sent from inside a
    // callback lands in the fresh map and is not failed along with the old ones.
    for (auto& [id, request] : std::exchange(_messageCache, {})) sent.push_back(std::move(request));
    // The map has no order of its own, so the send times restore it, with the id deciding within
    // one millisecond. Frames c at 5, b at 3 and a at 3 come out as a, b, c.
    std::ranges::sort(sent, {},
                      [](const LlcRequest& request) { return std::tie(request.timestamp, request.requestId); });
    for (const LlcRequest& request : sent) {
        // Taking the callback out before the call means it runs at most once, even if it calls
        // back into the client. Frames without one, such as the login, are passed over.
        const auto waiting = _messageCallbacks.extract(request.requestId);
        if (!waiting) continue;
        CallBack(waiting.mapped(), LlcResponse{.requestId = request.requestId,
                                               .action = request.action,
                                               .subModule = request.subModule,
                                               .errorCode = LlcLocalFailure});
    }
}

void LlcImpl::Connect() {
    // The old connection has to end, and its frames have to fail, before a new one takes its
    // place.
    ResetConnection();
    // The listener base is private, so make_unique could not convert the client itself; the
    // reference is formed here, where the base is accessible.
    LlcConnectionListener& listener = *this;
    m_connection = std::make_unique<LlcConnection>(m_options, listener);
    EventTracker().TrackConnect(m_options);
}

void LlcImpl::OnWebSocketOpen() {
    EventTracker().TrackConnected();
    // SendRequest uses m_connection unchecked, so an opening that is reported after the connection
    // was dropped stops here.
    if (!m_connection) return;
    // Without the wait, an open socket already counts as connected. Otherwise a first frame is
    // sent, and OnConnectionInit follows when OnWebSocketMessage sees the server's connect answer.
    if (m_options.NoWaitForConnectSignal) return OnConnectionInit();
    SendRequest(LlcDefaultMessageSender().MakeRequest());
}

void LlcImpl::OnConnectionInit() {
    // The machine moves on before the notification, so a subscriber that asks about the client
    // finds the new state.
    m_machine.ChangeState(LlcTrigger::OnConnOpen);
    NotifyState(LlcSubModule::ConnectionStateConnected);
    // Waits that grew out of earlier failures must not carry over into a connection that has come
    // up.
    for (LlcTimer* timer : {&_connectTimer, &_tokenTimer, &_pingTimer}) timer->ResetWithTries();
}

void LlcImpl::OnWebSocketError(int32_t code, const std::string& error) {
    EventTracker().TrackError(error);
    VelkoLog::LogFormat(VelkoLog::Tagged(LlcLogTag), "OnWebSocketError Error: [{0}] {1}", code, error);
    LoseConnection(error);
    // Reset after the transition, so the wait before the next attempt is counted from the loss and
    // not from an earlier one.
    _connectTimer.ResetAndCount();
}

void LlcImpl::OnWebSocketClosed(int32_t code, const std::string& message) {
    EventTracker().TrackClose(code, message);
    VelkoLog::LogFormat(VelkoLog::Tagged(LlcLogTag), "OnWebSocketClosed: Error Code {0}", code);
    LoseConnection(message);
    _connectTimer.ResetAndCount();
}

void LlcImpl::LoseConnection(const std::string& reason) {
    // The transition drops the connection, so subscribers hear "closed" before "disconnected".
    m_machine.ChangeState(LlcTrigger::OnConnClose);
    NotifyState(LlcSubModule::ConnectionStateDisconnected, reason);
}

// The user

void LlcImpl::Authenticate(const std::string& userId, const std::string& token,
                           std::optional<LlcLoginClientInfo> clientInfo) {
    m_options.LoginClientInfo = std::move(clientInfo);
    if (userId.empty() || token.empty()) return Core::Console::Log("Invalid connection options provided.");

    // A login of the earlier user may be in flight, and its answer must not authorise this one.
    const bool startOver = m_connection && !IsConnected() && !m_options.UserId.empty() && m_options.UserId != userId;
    // A refused token is otherwise only ever replaced by the provider, and without one the user would stay out.
    const LlcState state = m_machine.State();
    // Only a token that differs can end the wait in these two states; handing in the same one
    // again is no retry.
    const bool retry =
        token != m_options.Token && (state == LlcState::TokenExpired || state == LlcState::RefreshingToken);
    // Both decisions above compare against the old user and token, so they must be made before
    // this overwrites them.
    SetCredentials(userId, token);
    if (startOver) return m_machine.ChangeState(LlcTrigger::Init);
    // A user in TokenExpired who brings a new token fires OnTokenGot. The same user with a new
    // token while Authorised, or a first sign-in on an open connection, fires OnChangeUser.
    m_machine.ChangeState(retry ? LlcTrigger::OnTokenGot : LlcTrigger::OnChangeUser);
}

void LlcImpl::SetCredentials(const std::string& userId, const std::string& token) {
    if (userId != m_options.UserId) {
        // Answers still on their way for the earlier user are recognised by the old number, and
        // the blacklist belonged to that user.
        ++m_userGeneration;
        _blacklist.clear();
    }
    // An emptied token is passed on too, so that HTTP requests do not keep using the old one. Only
    // when there was none before and is none now is the manager left alone.
    if (!token.empty() || !m_options.Token.empty()) ImHttpManager::Instance()->SetToken(token);
    m_options.UserId = userId;
    m_options.Token = token;
}

// The action is taken by value, so it lives in the coroutine itself for as long as the wait lasts.
// If credentials never come, it never runs.
Host::Routine LlcImpl::WithCredentials(Core::Action action) {
    co_await Host::Until([this] { return HasCredentials(); });
    action();
}

// Goes straight to SendRequest and not through the queue, because the queue is emptied only in the
// Authorised state, which this very login has to bring about.
void LlcImpl::SendLogin() {
    LlcLoginMessageSender sender;
    sender.Usid = m_options.UserId;
    sender.Token = m_options.Token;
    sender.ClientInfo = m_options.LoginClientInfo;
    SendRequest(sender.MakeRequest());
}

void LlcImpl::ProcessRefreshToken() {
    if (!m_options.TokenDelgate) {
        VelkoLog::Log(LlcLogTag, "ProcessRefreshToken: TokenDelgate is null");
        // With nobody to ask, this counts as a failed refresh, so the token timer governs when it
        // is looked at again.
        return FailTokenRefresh();
    }
    // The provider may answer after the client has gone or another user has signed in. The weak
    // reference keeps a pending answer from holding the client alive, and the generation drops one
    // meant for somebody else: asked at generation 3, it is ignored once a new user has made it 4.
    const auto complete = [weak = weak_from_this(), user = m_userGeneration](int32_t code, const std::string& token,
                                                                             const std::string& error) {
        Core::MainThread::Run([=] {
            const auto client = weak.lock();
            if (client && client->m_userGeneration == user) client->OnTokenAnswer(code, token, error);
        });
    };
    // A provider that throws will hardly answer, so its failure is handled at once as a refused
    // token would be.
    if (!Core::Guarded([&] { m_options.TokenDelgate(complete); })) FailTokenRefresh();
}

void LlcImpl::OnTokenAnswer(int32_t code, const std::string& token, const std::string& error) {
    // A success code with an empty token is a failure as well, since HasCredentials would then
    // stay false.
    if (code != 0 || token.empty()) {
        VelkoLog::LogFormat(VelkoLog::Tagged(LlcLogTag), "ProcessRefreshToken: code {0}, error {1}", code, error);
        return FailTokenRefresh();
    }
    // The token is stored before OnTokenGot is fired, because the login that follows reads it from
    // m_options.
    SetCredentials(m_options.UserId, token);
    NotifyState(LlcSubModule::ConnectionStateTokenRefreshed, token);
    m_machine.ChangeState(LlcTrigger::OnTokenGot);
}

void LlcImpl::FailTokenRefresh() {
    m_machine.ChangeState(LlcTrigger::OnTokenFail);
    _tokenTimer.ResetAndCount();
}

// Sending

void LlcImpl::SendIm(LlcImMessageSender sender, LlcMessageDelgate onComplete) {
    // The sender is this call's own copy, so the sub-module set on it does not show in the
    // caller's object.
    PostAs(sender, LlcSubModule::ImSendGroupMessage, std::move(onComplete));
}

void LlcImpl::SendIm(LlcGroupJoinMessageSender sender, LlcMessageDelgate onComplete) {
    PostAs(sender, LlcSubModule::ImGroupJoin, std::move(onComplete));
}

void LlcImpl::SendIm(LlcGroupQuitMessageSender sender, LlcMessageDelgate onComplete) {
    PostAs(sender, LlcSubModule::ImGroupQuit, std::move(onComplete));
}

void LlcImpl::SendIm(LlcImPrivateMessageSender sender, LlcMessageDelgate onComplete) {
    PostAs(sender, LlcSubModule::ImSendPrivateMessage, std::move(onComplete));
}

void LlcImpl::JoinGroup(const std::string& groupId, ResultCallback callback, bool autoJoin) {
    if (!IsConnected() && !autoJoin) Report(callback, LlcLocalFailure);
    LlcGroupJoinMessageSender sender;
    sender.GroupId = groupId;
    // The callback is stored in a map of the client itself, so it can keep a plain pointer to it.
    // The flag follows the server's answer, not the request.
    SendIm(std::move(sender), [this, callback](const LlcResponse& answer) {
        if (answer.errorCode == 0) m_hasJoinedBroadcastGroup = true;
        Report(callback, answer.errorCode);
    });
}

void LlcImpl::QuitGroup(const std::string& groupId, ResultCallback callback) {
    // Outside the Authorised state this reports success and queues nothing, unlike SendChat, which
    // reports a failure.
    if (!IsConnected()) return Report(callback, 0);
    LlcGroupQuitMessageSender sender;
    sender.GroupId = groupId;
    SendIm(std::move(sender), [this, callback](const LlcResponse& answer) {
        if (answer.errorCode == 0) m_hasJoinedBroadcastGroup = false;
        Report(callback, answer.errorCode);
    });
}

void LlcImpl::SendChat(const std::string& groupId, const std::string& chatText, std::optional<std::string> customData,
                       ResultCallback callback) {
    // Chat is refused at once when not authorised; a message given to SendIm directly would wait
    // in the queue instead.
    if (!IsConnected()) return Report(callback, LlcLocalFailure);
    LlcImMessageSender sender;
    sender.GroupId = groupId;
    sender.Text = chatText;
    sender.CustomData = std::move(customData);
    SendIm(std::move(sender), [callback](const LlcResponse& answer) { Report(callback, answer.errorCode); });
}

void LlcImpl::SendPrivateChat(const std::string& targetUserId, const std::string& chatText,
                              std::optional<std::string> customData, PrivateChatCallback callback) {
    // The callback must accept a null message, as there is no answer here to take one from.
    if (!IsConnected()) return CallBack(callback, false, LlcLocalFailure, nullptr);
    LlcImPrivateMessageSender sender;
    sender.UserId = targetUserId;
    sender.Text = chatText;
    sender.CustomData = std::move(customData);
    SendIm(std::move(sender), [callback](const LlcResponse& answer) {
        CallBack(callback, answer.errorCode == 0, answer.errorCode, answer.Payload<LlcImRecvData>());
    });
}

void LlcImpl::PostAs(LlcMessageSender& sender, const char* subModule, LlcMessageDelgate onComplete) {
    // Has to precede MakeRequest, which builds the frame from the sender as it stands.
    sender.SetSubModule(subModule);
    PostRequest(sender.MakeRequest(), std::move(onComplete));
}

std::string LlcImpl::PostRequest(LlcRequest request, LlcMessageDelgate callback) {
    // The callback below is filed under the id, so the id must exist first. Posting a second
    // callback under the same id replaces the earlier one.
    EnsureId(request);
    if (callback) _messageCallbacks[request.requestId] = std::move(callback);
    // The current user is stored with the frame, so that FailFramesOfOtherUsers can tell later
    // whom it was meant for. The id is read back from the queue because request has been moved
    // from.
    return _messageQueue.emplace_back(std::move(request), m_options.UserId).request.requestId;
}

void LlcImpl::FailFramesOfOtherUsers() {
    // A frame queued before any user was known may go out for whoever signs in.
    const auto mayGo = [this](const Queued& queued) {
        return queued.userId.empty() || queued.userId == m_options.UserId;
    };
    if (m_options.UserId.empty() || std::ranges::all_of(_messageQueue, mayGo)) return;

    std::deque<Queued> failed;
    // The queue is rebuilt completely before any callback runs, so a callback may post new frames.
    // With user B signed in, a queue of A's frame, one without a user and B's frame keeps the last
    // two in order, and A's fails.
    for (Queued& queued : std::exchange(_messageQueue, {})) {
        (mayGo(queued) ? _messageQueue : failed).push_back(std::move(queued));
    }
    for (const auto& [request, userId] : failed) {
        AnswerRequest({.requestId = request.requestId,
                       .action = request.action,
                       .subModule = request.subModule,
                       .errorCode = LlcLocalFailure});
    }
}

void LlcImpl::SendNext(float deltaTime) {
    // The heartbeat goes ahead of waiting frames, so a long queue cannot hold it back.
    if (_pingTimer.Advance(deltaTime)) {
        SendRequest(LlcHeartbeatMessageSender().MakeRequest());
        _pingTimer.ResetAndCount();
    }
    // The state is checked again after the heartbeat, so that a frame leaves the queue only when
    // it can be sent. One goes out per update: three waiting frames take three updates.
    if (_messageQueue.empty() || !IsConnected()) return;
    LlcRequest next = std::move(_messageQueue.front().request);
    _messageQueue.pop_front();
    SendRequest(std::move(next));
}

void LlcImpl::SendRequest(LlcRequest request) {
    EnsureId(request);
    // FailFramesInFlight later sorts by this time.
    request.timestamp = Core::DateTime::UtcNow().UnixMilliseconds();
    // The connection is not checked here. OnWebSocketOpen checks it, SendNext runs only when
    // Authorised, and ResetConnection ends the login routine together with the connection.
    m_connection->Send(Core::Json::Serialize(request));
    EventTracker().TrackSendMessage(request);
    // The payload is dropped only after sending and tracking. The cached copy needs no more than
    // what identifies the frame and when it went.
    request.data.reset();
    _messageCache[request.requestId] = request;
}

// Receiving

void LlcImpl::OnWebSocketMessage(const std::string& text) {
    std::optional<LlcResponse> response = ParseFrame(text);
    if (!response) return;

    // Remembered because the steps below can reach the game's code, and that may drop the
    // connection; the rest of the frame is then left alone.
    const uint64_t connection = m_connectionGeneration;
    // With NoWaitForConnectSignal, OnConnectionInit has already run when the socket opened, so a
    // connect answer must not run it again.
    if (!m_options.NoWaitForConnectSignal && response->action == LlcActionType::Connect && response->errorCode == 0) {
        EventTracker().ConnectionId = response->data["connectionId"].ToString();
        OnConnectionInit();
    }
    EventTracker().TrackReceiveMessage(*response, text);
    if (connection != m_connectionGeneration) return;

    if (response->Is(LlcErrorCode::InvalidAction)) return VelkoLog::LogError(LlcLogTag, " LLC failed: invalidAction");
    // The receivers decide whether a frame matters: it is handled once for each that accepts it,
    // and not at all when none does.
    for (const LlcMessageReceiver* receiver : LlcMessageReceiver::All()) {
        if (receiver->ProcessMessage(*response)) OnReceiveServerAction(*response);
    }
}

void LlcImpl::OnReceiveServerAction(const LlcResponse& response) {
    // A callback that gives the connection up has also given up whatever else this frame says.
    const uint64_t connection = m_connectionGeneration;
    // Comes before anything that can drop the connection. Otherwise a kick would fail the waiting
    // request with the local code, although its real answer is at hand.
    AnswerRequest(response);
    if (connection != m_connectionGeneration) return;

    if (response.Is(LlcErrorCode::DuplicateSession) || response.action == LlcActionType::KickOut) {
        VelkoLog::Log("[Websocket] WebSocket connection state is now KICKED");
        return Kick();
    }
    if (response.Is(LlcErrorCode::BannedChat)) {
        VelkoLog::Log("[Websocket] WebSocket BannedChat");
        return NotifyState(LlcSubModule::ConnectionStateChatBan,
                           response.data.IsNone() ? "" : Core::Json::Write(response.data));
    }
    if (response.action == LlcActionType::Disconnect) return OnDisconnectFrame(response);
    if (response.action == LlcActionType::Login) {
        if (response.Is(LlcErrorCode::InvalidToken)) return OnInvalidToken();
        OnLogin(response);
        // OnLogin notifies subscribers, who may have given the connection up, so the generation is
        // compared once more.
        if (connection != m_connectionGeneration) return;
    }

    if (response.ackRequired) {
        LlcAckMessageSender ack;
        // The acknowledgement carries the id of the frame it confirms. It is queued like other
        // frames and goes out in a later update.
        ack.SetRequestId(response.requestId);
        PostRequest(ack.MakeRequest());
    }
    const auto message = response.Payload<LlcImRecvData>();
    // A message from a blacklisted sender has been acknowledged above and is only kept from
    // subscribers. Frames without a message payload always pass.
    if (!message || !_blacklist.contains(message->msgSender)) NotifySubscribers(response);
}

// Both entries are taken out before the callback runs, so dropping the connection inside it cannot
// fail the same request again. A frame the server sent unasked matches neither and does nothing
// here.
void LlcImpl::AnswerRequest(const LlcResponse& response) {
    const auto waiting = _messageCallbacks.extract(response.requestId);
    const auto sent = _messageCache.extract(response.requestId);
    if (waiting) CallBack(waiting.mapped(), response);
    if (sent) EventTracker().TrackMessageCallBack(sent.mapped());
}

void LlcImpl::Kick() {
    // Entering the new state drops the connection, so subscribers hear "closed" before "kicked".
    m_machine.ChangeState(LlcTrigger::OnKicked);
    NotifyState(LlcSubModule::ConnectionStateKicked);
}

void LlcImpl::OnDisconnectFrame(const LlcResponse& response) {
    VelkoLog::Log("[Websocket] WebSocket connection state is now DISCONNECTED");
    const auto data = response.Payload<LlcDisconnectRecvData>();
    const std::string reason = data ? data->reason : "";
    EventTracker().TrackClose(0, reason);
    LoseConnection(reason);
    // Set after LoseConnection, so the server's own delay decides when to reconnect. The timer is
    // replaced as a whole, so later resets work with the new values.
    _connectTimer = data ? LlcTimer(data->retryTimeSec) : LlcTimer(1, 60);
}

void LlcImpl::OnInvalidToken() {
    // The first refusal finds the flag false, sets it and lets the token be refreshed. A second
    // one on the same connection finds it true and ends in a kick. A login or a reset connection
    // clears it.
    if (std::exchange(_tokenFailStatus, true)) return Kick();
    m_machine.ChangeState(LlcTrigger::OnInvalidToken);
}

void LlcImpl::OnLogin(const LlcResponse& response) {
    _tokenFailStatus = false;
    VelkoLog::Log("[Websocket] WebSocket connection state is now AUTHORISED");
    m_machine.ChangeState(LlcTrigger::OnLogin);
    // The list in the login answer replaces the local one; an answer without a payload leaves it
    // empty.
    _blacklist.clear();
    if (const auto data = response.Payload<LlcLoginRecvData>()) {
        _blacklist.insert(data->blackList.begin(), data->blackList.end());
        // An empty entry would match every message that names no sender and hide it from
        // subscribers.
        _blacklist.erase("");
    }
    // Sent after the blacklist is filled, so a subscriber that reacts at once already has it
    // applied.
    NotifyState(LlcSubModule::ConnectionStateAuthorised);
    _tokenTimer.ResetWithTries();
}

// Subscribers

void LlcImpl::SubscribeAction(const std::vector<std::string>& prefix, Listener listener) {
    if (!listener) return;
    // The first listener of a key stays: a later one for the same key is ignored until the key is
    // unsubscribed.
    for (const std::string& key : prefix) _subscriptions.try_emplace(key, listener);
}

void LlcImpl::UnsubscribeAction(const std::vector<std::string>& prefix, Listener /*listener*/) {
    // Extracted, so that a listener whose end calls back into the client finds the map whole.
    for (const std::string& key : prefix) _subscriptions.extract(key);
}

void LlcImpl::SubscribeAction(const std::vector<LlcNotificationType>& events, Listener listener) {
    for (const LlcNotificationType event : events) SubscribeAction({KeyOf(event)}, listener);
}

void LlcImpl::UnsubscribeAction(const std::vector<LlcNotificationType>& events, Listener listener) {
    if (!listener) return;
    for (const LlcNotificationType event : events) UnsubscribeAction({KeyOf(event)}, listener);
}

void LlcImpl::NotifySubscribers(const LlcResponse& response) {
    // A listener for the bare action takes precedence, and only one is called. With listeners for
    // "a" and "a#b", a frame of action "a" and sub-module "b" reaches only the first.
    auto found = _subscriptions.find(response.action);
    if (found == _subscriptions.end()) found = _subscriptions.find(KeyOf(response.action, response.subModule));
    if (found == _subscriptions.end()) return;
    // The lambda holds its own copy of the listener, so one that unsubscribes itself inside Notify
    // can still finish.
    Core::Guarded([&response, listener = found->second] { listener->Notify(response); });
}

void LlcImpl::NotifyState(const char* subModule, const std::string& data) {
    // State changes take the form of a frame, so they reach subscribers by the same lookup as
    // server frames, but without answer matching, acknowledgement or blacklist.
    NotifySubscribers({.action = LlcActionType::ConnectionState, .subModule = subModule, .data = data});
}

}  // namespace VelkoSDK::Llc
