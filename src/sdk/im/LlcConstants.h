/*
 * Defines the texts and codes that the client and the chat service share, so that frames, headers
 * and subscriptions are built and compared with the same spelling. An action says what a frame is
 * about and a sub-module narrows it down, and the two together form a subscription key. Error
 * codes arrive as plain numbers and are compared with the enum through `LlcResponse::Is`.
 */
#pragma once

#include <cstdint>

#include "core/Enum.h"

// The vocabulary of the chat service.
namespace VelkoSDK::Llc {

namespace LlcActionType {
inline constexpr const char* None = "none";
inline constexpr const char* Default = "$default";
inline constexpr const char* Im = "im";
inline constexpr const char* Login = "login";
inline constexpr const char* Heartbeat = "heartbeat";
inline constexpr const char* Notification = "notification";
inline constexpr const char* ConnectionState = "connectionState";
inline constexpr const char* KickOut = "kickOut";
// The text is "connected", not "connect". Unless `NoWaitForConnectSignal` is set, the login waits
// for this signal from the server.
inline constexpr const char* Connect = "connected";
inline constexpr const char* Disconnect = "disconnect";
}  // namespace LlcActionType

namespace LlcSubModule {
// Apart from this one, each text starts with its action and an underscore. The key for group
// messages alone is thus "im#im_groupMessage_v2", with the action before the "#" and the whole
// sub-module after it.
inline constexpr const char* None = "none";
inline constexpr const char* ConnectionStateDisconnected = "connectionState_disconnected";
inline constexpr const char* ConnectionStateClosed = "connectionState_closed";
inline constexpr const char* ConnectionStateConnected = "connectionState_connected";
inline constexpr const char* ConnectionStateTokenRefreshed = "connectionState_tokenRefreshed";
inline constexpr const char* ConnectionStateAuthorised = "connectionState_authorised";
inline constexpr const char* ConnectionStateReconnecting = "connectionState_reconnecting";
inline constexpr const char* ConnectionStateKicked = "connectionState_kicked";
inline constexpr const char* ConnectionStateChatBan = "connectionState_chatban";
inline constexpr const char* NotificationMail = "notification_mail";
inline constexpr const char* NotificationGift = "notification_gift";
inline constexpr const char* ImMessageAck = "im_messageAck";
inline constexpr const char* ImGroupJoin = "im_groupJoin";
inline constexpr const char* ImGroupQuit = "im_groupQuit";
inline constexpr const char* ImSendGroupMessage = "im_sendGroupMessage";
// The text ends in "_v2", which the constant's name does not show, so compare with the constant
// and not with a text typed by hand.
inline constexpr const char* ImGroupMessage = "im_groupMessage_v2";
inline constexpr const char* ImSendPrivateMessage = "im_sendPrivateMessage";
inline constexpr const char* ImPrivateMessage = "im_privateMessage";
}  // namespace LlcSubModule

/// Names of headers, and of the members of the client-version information.
namespace LlcRequestKey {
inline constexpr const char* RequesUrl = "Request-Url";
// The WebSocket handshake sends this, `Token` and `ClientVersionInfo` as its headers.
inline constexpr const char* UserId = "User-Id";
inline constexpr const char* Token = "Token";
inline constexpr const char* ClientVersionInfo = "Client-Version-Info";
inline constexpr const char* ClientVersion = "Client-Version";
inline constexpr const char* ClientTableVersion = "Client-Table-Version";
inline constexpr const char* DeviceId = "Device-Id";
inline constexpr const char* OsVersion = "Os-Version";
inline constexpr const char* ChannelId = "Channel-Id";
inline constexpr const char* AppLanguage = "App-Language";
}  // namespace LlcRequestKey

enum class LlcErrorCode : int32_t {
    Success = 0,
    // The codes after this one count up from it: `InvalidToken` is 191002, `NotAuthorised` 191004
    // and `BannedChat` 191009. One inserted in between would shift all that follow, so a new code
    // goes at the end or gets an explicit value.
    InvalidAction = 191001,
    InvalidToken,
    InvalidUserId,
    NotAuthorised,
    MissingGroup,
    InvalidMessage,
    DuplicateSession,
    RedisError,
    BannedChat,
};
// Repeats the names by hand, so a new code has to be added here as well.
VELKO_ENUM(LlcErrorCode, Success, InvalidAction, InvalidToken, InvalidUserId, NotAuthorised, MissingGroup,
           InvalidMessage, DuplicateSession, RedisError, BannedChat)

/// The code of the client's own refusals: not connected, no answer, or queued for another user.
inline constexpr int32_t LlcLocalFailure = -1;

namespace LlcErrorMsg {
// These texts run from `Success` to `DuplicateSession`. `RedisError` and `BannedChat` have no text
// here.
inline constexpr const char* Success = "success";
inline constexpr const char* InvalidAction = "invalidAction";
inline constexpr const char* InvalidToken = "invalidToken";
inline constexpr const char* InvalidUserId = "invalidUserId";
inline constexpr const char* NotAuthorised = "notAuthorised";
inline constexpr const char* MissingGroup = "missingGroup";
inline constexpr const char* InvalidMessage = "invalidMessage";
inline constexpr const char* DuplicateSession = "duplicateSession";
}  // namespace LlcErrorMsg

namespace LlcErrorLevel {
// Plain texts, so comparing two with `<` says nothing about severity.
inline constexpr const char* None = "none";
inline constexpr const char* Trace = "trace";
inline constexpr const char* Debug = "debug";
inline constexpr const char* Info = "info";
inline constexpr const char* Warn = "warn";
inline constexpr const char* Error = "error";
inline constexpr const char* Fatal = "fatal";
}  // namespace LlcErrorLevel

/// The common subscriptions.
enum class LlcNotificationType : int32_t {
    // Passed to the `SubscribeAction` overload that spares the game from writing key texts.
    Connected,
    Authorised,
    GroupMessage,
    SendPrivateMessage,
    PrivateMessage,
    Disconnected
};
VELKO_ENUM(LlcNotificationType, Connected, Authorised, GroupMessage, SendPrivateMessage, PrivateMessage, Disconnected)

inline constexpr const char* LlcLogTag = "WebSocket";

namespace LlcVersion {
[[nodiscard]] constexpr const char* GetVersion() { return "1.1.0"; }
}  // namespace LlcVersion

}  // namespace VelkoSDK::Llc
