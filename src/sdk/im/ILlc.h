#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/im/ImHttpRecords.h"
#include "sdk/im/LlcEventTracker.h"
#include "sdk/im/LlcMessageSender.h"
#include "sdk/tool/Http/HttpManager.h"

namespace VelkoSDK::Llc {

class ILlcActionListener {
public:
    virtual ~ILlcActionListener() = default;
    virtual void Notify(const LlcResponse& response) = 0;
};

/// The chat client: one long connection that logs in, keeps itself alive and comes back after a loss, and the
/// service's HTTPS API beside it. `LlcMgr::Instance` gives it. Main thread only.
///
/// Every callback may be empty. Callbacks and listeners may call back into the client; what they throw is logged.
class ILlc {
public:
    using LlcMessageDelgate = Core::Delegate<void(const LlcResponse& answer)>;
    using LlcTrackEventDelegate = Core::Delegate<void(const LlcTrackEventData& event)>;
    using ResultCallback = Core::Delegate<void(bool success, int32_t code)>;

    /// The message is null when the answer carries none.
    using PrivateChatCallback =
        Core::Delegate<void(bool success, int32_t code, const std::shared_ptr<LlcImRecvData>& message)>;

    template <class T>
    using HttpCallback = Velko::Http::HttpResponseEvent<T>;
    using HistoryCallback = HttpCallback<ImHttpGroupMessageHistoryResp>;
    using Listener = std::shared_ptr<ILlcActionListener>;

    virtual ~ILlc() = default;

    // The connection

    /// Each replaces all options, the user included, and connects in the next frame. False for an empty address, and
    /// when the connection that exists has that user, address and token already.
    virtual bool Init(const std::string& serviceDomain, bool noWaitForConnectSignal) = 0;
    virtual bool Init(const std::string& serviceWssUrl, const std::string& serviceHttpUrl,
                      bool noWaitForConnectSignal) = 0;
    virtual bool Init(LlcConnectOptions opt) = 0;

    /// Disconnects until the next `Init`, as a kick-out does. Subscriptions and queued frames stay.
    virtual void Deinit() = 0;
    virtual void SetTrackEventDelegate(LlcTrackEventDelegate sink) = 0;

    /// Names the user to log in. A connection that is authorised, or has been another user's, is replaced. A new token
    /// for a user whose token the server has refused is tried at once. An empty id or token is ignored.
    virtual void Authenticate(const std::string& userId, const std::string& token,
                              std::optional<LlcLoginClientInfo> clientInfo) = 0;

    /// Whether the user is authorised.
    [[nodiscard]] virtual bool IsConnected() const = 0;
    [[nodiscard]] virtual bool HasJoinedBroadcastGroup() const = 0;

    // Subscriptions. A key is an action, or an action, "#" and a sub-module. It keeps its first listener, and is
    // removed whichever it has. A frame goes to one listener at most: that of its whole action, if there is one.

    virtual void SubscribeAction(const std::vector<std::string>& prefix, Listener listener) = 0;
    virtual void UnsubscribeAction(const std::vector<std::string>& prefix, Listener listener) = 0;
    virtual void SubscribeAction(const std::vector<LlcNotificationType>& events, Listener listener) = 0;
    virtual void UnsubscribeAction(const std::vector<LlcNotificationType>& events, Listener listener) = 0;

    // Frames. They wait, in order, until the user is authorised, and then one goes out in each frame. There is no
    // time-out. One that was queued under another user than the current one is not sent, and is answered with -1.

    virtual void SendIm(LlcImMessageSender sender, LlcMessageDelgate onComplete = {}) = 0;
    virtual void SendIm(LlcGroupJoinMessageSender sender, LlcMessageDelgate onComplete = {}) = 0;
    virtual void SendIm(LlcGroupQuitMessageSender sender, LlcMessageDelgate onComplete = {}) = 0;

    /// Without `autoJoin`, a user who is not authorised is refused with -1 at once. The group is joined later all the
    /// same, and the callback then called a second time.
    virtual void JoinGroup(const std::string& groupId, ResultCallback callback, bool autoJoin = false) = 0;

    /// Succeeds at once when the user is not authorised.
    virtual void QuitGroup(const std::string& groupId, ResultCallback callback) = 0;

    /// Each fails at once, with -1, when the user is not authorised.
    virtual void SendChat(const std::string& groupId, const std::string& chatText,
                          std::optional<std::string> customData, ResultCallback callback) = 0;
    virtual void SendPrivateChat(const std::string& targetUserId, const std::string& chatText,
                                 std::optional<std::string> customData, PrivateChatCallback callback) = 0;

    // The HTTPS API. Each waits, for as long as it takes, until there is a user with a token. A failed exchange hands
    // on its body only when that has an error code of its own.

    /// Leaves out the messages of blacklisted senders. With a `requestCount` of 2 or more it makes up for them from at
    /// most that many earlier pages, and with a negative one from as many as it takes.
    virtual void GetMessageHistory(const std::string& groupId, int64_t startSeq, int64_t count,
                                   HistoryCallback callback, int32_t requestCount = 1) = 0;
    virtual void GetPrivateMessageHistory(const std::string& userId, int64_t startSeq, int64_t count,
                                          HistoryCallback callback) = 0;
    virtual void GetUnreadCount(const std::string& groupId, int64_t startSeq,
                                HttpCallback<ImHttpGetGroupMaxSeqResp> callback) = 0;
    virtual void TranslateMessage(const std::string& groupId, int64_t messageSeq, const std::string& content,
                                  std::optional<std::string> sourceLanguage, const std::string& targetLanguage,
                                  HttpCallback<ImHttpTranslateResp> callback) = 0;
    virtual void TranslatePrivateMessage(const std::string& targetUserId, int64_t messageSeq,
                                         const std::string& content, std::optional<std::string> sourceLanguage,
                                         const std::string& targetLanguage,
                                         HttpCallback<ImHttpTranslateResp> callback) = 0;

    /// A count outside 1 to 50 leaves the page's size to the server.
    virtual void GetPrivateChatList(const std::string& lastEvaluatedKey, int32_t count,
                                    HttpCallback<ImHttpPrivateChatListResp> callback) = 0;

    // A success also updates the client's own blacklist, which hides incoming messages and history. A `ResultCallback`
    // gets the body's code; when a failed exchange's body has none, the transport's; and -1 without a body.

    virtual void AddToBlacklist(const std::string& userId, ResultCallback callback) = 0;
    virtual void RemoveFromBlacklist(const std::string& userId, ResultCallback callback) = 0;
    virtual void GetBlacklist(HttpCallback<ImHttpGetBlacklistResp> callback) = 0;
    virtual void ReportMessage(const std::string& groupId, int64_t messageSeq, const std::string& messageSender,
                               const std::string& messageContent, ResultCallback callback) = 0;
};

}  // namespace VelkoSDK::Llc
