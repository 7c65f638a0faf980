/*
 * Keeps the state of one chat client, shared between its WebSocket half and its HTTPS half. Both
 * read the same options, credentials, blacklist and user generation, so a change of user takes
 * effect in both at once. The state machine decides what an update does, while the queue, the
 * callbacks and the cache follow a frame from posting to answer. The members have no lock, and
 * token answers are brought to the main thread before they touch them.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "sdk/im/CoroutineRunner.h"
#include "sdk/im/ILlc.h"
#include "sdk/im/LlcConnection.h"
#include "sdk/im/LlcStateMachine.h"
#include "sdk/im/LlcTimer.h"

namespace VelkoSDK::Llc {

/// The chat client behind `ILlc`, which has the contract. The connection is in LlcImpl.cpp, and the HTTPS API in
/// LlcImplHttp.cpp.
class LlcImpl final : public ILlc, private LlcConnectionListener, public std::enable_shared_from_this<LlcImpl> {
public:
    // The client must be owned by a shared pointer: token answers find it through weak_from_this,
    // and without an owner they would be dropped.
    explicit LlcImpl(Core::Ref<CoroutineRunner> runner);

    [[nodiscard]] static std::string GetVersion() { return LlcVersion::GetVersion(); }

    /// Once in each frame, with whether there is any network.
    void OnUpdate(float unscaledDeltaTime, bool connectionStatus);

    /// Queues any frame, and gives its request id.
    std::string PostRequest(LlcRequest request, LlcMessageDelgate callback = {});

    bool Init(const std::string& serviceDomain, bool noWaitForConnectSignal) override;
    bool Init(const std::string& serviceWssUrl, const std::string& serviceHttpUrl,
              bool noWaitForConnectSignal) override;
    bool Init(LlcConnectOptions opt) override;
    // Uses the trigger of a kick but not Kick itself, so subscribers may hear that the connection
    // closed, yet not that the user was kicked.
    void Deinit() override { m_machine.ChangeState(LlcTrigger::OnKicked); }
    void SetTrackEventDelegate(LlcTrackEventDelegate sink) override { EventTracker().OnTrackEvent = std::move(sink); }
    void Authenticate(const std::string& userId, const std::string& token,
                      std::optional<LlcLoginClientInfo> clientInfo) override;
    // True only after the login has been accepted; an open socket alone is not enough.
    [[nodiscard]] bool IsConnected() const override { return m_machine.State() == LlcState::Authorised; }
    // Follows the answers to joining and quitting, and goes back to false whenever the connection
    // is reset.
    [[nodiscard]] bool HasJoinedBroadcastGroup() const override { return m_hasJoinedBroadcastGroup; }

    // A key is either a bare action or an action and a sub-module joined by "#".
    void SubscribeAction(const std::vector<std::string>& prefix, Listener listener) override;
    void UnsubscribeAction(const std::vector<std::string>& prefix, Listener listener) override;
    void SubscribeAction(const std::vector<LlcNotificationType>& events, Listener listener) override;
    void UnsubscribeAction(const std::vector<LlcNotificationType>& events, Listener listener) override;

    // May be called before the login. The frame waits in the queue, and fails if another user
    // signs in before it is sent.
    void SendIm(LlcImMessageSender sender, LlcMessageDelgate onComplete = {}) override;
    void SendIm(LlcGroupJoinMessageSender sender, LlcMessageDelgate onComplete = {}) override;
    void SendIm(LlcGroupQuitMessageSender sender, LlcMessageDelgate onComplete = {}) override;
    void SendIm(LlcImPrivateMessageSender sender, LlcMessageDelgate onComplete = {});
    void JoinGroup(const std::string& groupId, ResultCallback callback, bool autoJoin = false) override;
    void QuitGroup(const std::string& groupId, ResultCallback callback) override;
    void SendChat(const std::string& groupId, const std::string& chatText, std::optional<std::string> customData,
                  ResultCallback callback) override;
    void SendPrivateChat(const std::string& targetUserId, const std::string& chatText,
                         std::optional<std::string> customData, PrivateChatCallback callback) override;

    // A requestCount of 1 asks for no earlier pages, even if the blacklist has thinned out the
    // answer.
    void GetMessageHistory(const std::string& groupId, int64_t startSeq, int64_t count, HistoryCallback callback,
                           int32_t requestCount = 1) override;
    void GetPrivateMessageHistory(const std::string& userId, int64_t startSeq, int64_t count,
                                  HistoryCallback callback) override;
    void GetUnreadCount(const std::string& groupId, int64_t startSeq,
                        HttpCallback<ImHttpGetGroupMaxSeqResp> callback) override;
    void TranslateMessage(const std::string& groupId, int64_t messageSeq, const std::string& content,
                          std::optional<std::string> sourceLanguage, const std::string& targetLanguage,
                          HttpCallback<ImHttpTranslateResp> callback) override;
    void TranslatePrivateMessage(const std::string& targetUserId, int64_t messageSeq, const std::string& content,
                                 std::optional<std::string> sourceLanguage, const std::string& targetLanguage,
                                 HttpCallback<ImHttpTranslateResp> callback) override;
    void GetPrivateChatList(const std::string& lastEvaluatedKey, int32_t count,
                            HttpCallback<ImHttpPrivateChatListResp> callback) override;
    // The local blacklist changes only after the server has accepted the change.
    void AddToBlacklist(const std::string& userId, ResultCallback callback) override;
    void RemoveFromBlacklist(const std::string& userId, ResultCallback callback) override;
    void GetBlacklist(HttpCallback<ImHttpGetBlacklistResp> callback) override;
    void ReportMessage(const std::string& groupId, int64_t messageSeq, const std::string& messageSender,
                       const std::string& messageContent, ResultCallback callback) override;

private:
    // A frame not yet sent, with the user who was signed in when it was posted.
    struct Queued {
        LlcRequest request;
        std::string userId;  ///< Empty when there was no user yet.
    };
    struct Paging;
    using History = std::shared_ptr<ImHttpGroupMessageHistoryResp>;

    // The connection
    void OnEntry(LlcState state);
    void ResetConnection();
    void FailFramesInFlight();
    void Connect();
    void OnConnectionInit();
    // The common path for a socket error, a closed socket and a disconnect frame; the caller sets
    // the reconnect timer afterwards.
    void LoseConnection(const std::string& reason);
    void OnWebSocketOpen() override;
    void OnWebSocketMessage(const std::string& text) override;
    void OnWebSocketError(int32_t code, const std::string& error) override;
    void OnWebSocketClosed(int32_t code, const std::string& message) override;

    // The user
    [[nodiscard]] bool HasCredentials() const { return !m_options.UserId.empty() && !m_options.Token.empty(); }
    // Each change of user or token passes through here, which keeps the user generation, the
    // blacklist and the HTTP token in step.
    void SetCredentials(const std::string& userId, const std::string& token);
    Host::Routine WithCredentials(Core::Action action);
    void SendLogin();
    void ProcessRefreshToken();
    void OnTokenAnswer(int32_t code, const std::string& token, const std::string& error);
    void FailTokenRefresh();

    // Frames
    void PostAs(LlcMessageSender& sender, const char* subModule, LlcMessageDelgate onComplete);
    void FailFramesOfOtherUsers();
    void SendNext(float deltaTime);
    void SendRequest(LlcRequest request);
    void OnReceiveServerAction(const LlcResponse& response);
    // Also used with answers made up locally, for frames that will not be sent.
    void AnswerRequest(const LlcResponse& response);
    void Kick();
    void OnDisconnectFrame(const LlcResponse& response);
    void OnInvalidToken();
    void OnLogin(const LlcResponse& response);
    void NotifySubscribers(const LlcResponse& response);
    void NotifyState(const char* subModule, const std::string& data = {});

    // The HTTPS API
    void WhenAuthenticated(Core::Action action);
    [[nodiscard]] std::string ApiUrl(std::string_view path, std::string_view area = "user") const;
    // Defined in the HTTPS source, so it can be instantiated only there.
    template <class Body>
    void ModifyBlacklist(const char* path, const std::string& userId, ResultCallback callback, Core::Action apply);
    bool FilterHistory(ImHttpGroupMessageHistoryResp& answer) const;
    void RequestEarlierPage(const std::shared_ptr<Paging>& paging);
    void OnEarlierPage(const std::shared_ptr<Paging>& paging, const History& page, const std::string& message);

    // Holds the current user and token as well, not just what Init was given.
    LlcConnectOptions m_options;
    // Null whenever there is no connection; ResetConnection and Connect are what change it.
    std::unique_ptr<LlcConnection> m_connection;
    LlcStateMachine m_machine;
    Core::Ref<CoroutineRunner> m_runner;
    // Waits for credentials on behalf of the current connection and must be ended with it, since
    // it would otherwise send on a connection that is gone.
    LlcCoroutine m_loginRoutine;

    /// Each goes up with every change, so that an answer can tell that it has come too late.
    uint64_t m_userGeneration = 0;
    // Goes up when an existing connection is dropped, not when a new one is made.
    uint64_t m_connectionGeneration = 0;

    // Advances only while Disconnected. A disconnect frame replaces it with a timer of its own.
    LlcTimer _connectTimer{5, 60};
    // Advances only in the TokenExpired state.
    LlcTimer _tokenTimer{1, 60};
    // Advances only while Authorised, as part of sending.
    LlcTimer _pingTimer{30};
    // Covers queued and sent frames alike; an entry leaves when its frame is answered or failed.
    std::unordered_map<std::string, LlcMessageDelgate> _messageCallbacks;
    // Outlives a lost connection: what waits here is sent on the next one, from the front.
    std::deque<Queued> _messageQueue;
    std::unordered_map<std::string, LlcRequest> _messageCache;  ///< Sent and unanswered, without their payloads.
    bool _tokenFailStatus = false;                              ///< This connection's last login was refused.
    // One listener for each key.
    std::unordered_map<std::string, Listener> _subscriptions;
    bool m_hasJoinedBroadcastGroup = false;
    // Senders whose messages are kept from subscribers and from group history. It belongs to the
    // current user and is cleared with a change of user.
    std::unordered_set<std::string> _blacklist;
};

}  // namespace VelkoSDK::Llc
