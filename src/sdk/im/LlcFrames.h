#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"
#include "sdk/im/LlcConstants.h"

// The frames of the chat connection, and their payloads. A member that is none goes out as null.
namespace VelkoSDK::Llc {

struct LlcData {
    virtual ~LlcData() = default;
};
VELKO_RECORD(LlcData)

struct LlcRequest {
    std::string action;
    std::string subModule;
    int64_t timestamp = 0;  ///< Unix milliseconds, set when it is written to the socket.
    std::string requestId;  ///< The client fills an empty one with a new GUID.
    std::shared_ptr<LlcData> data;
};
VELKO_RECORD(LlcRequest, action, subModule, timestamp, requestId, data)

/// A frame from the server, or one in which the client reports its own state: there the action is "connectionState",
/// and `data` a text.
struct LlcResponse {
    [[nodiscard]] bool Is(LlcErrorCode code) const { return errorCode == static_cast<int32_t>(code); }

    /// `responseData`, when that is a `T`.
    template <std::derived_from<LlcData> T>
    [[nodiscard]] std::shared_ptr<T> Payload() const {
        return std::dynamic_pointer_cast<T>(responseData);
    }

    std::string requestId;
    int64_t timestamp = 0;
    std::string action;
    std::string subModule;
    int32_t errorCode = 0;
    std::string errorMsg;
    bool ackRequired = false;
    Core::Value data;
    std::shared_ptr<LlcData> responseData;  ///< What a receiver made of `data`. May be null.
};
VELKO_RECORD(LlcResponse, requestId, timestamp, action, subModule, errorCode, errorMsg, ackRequired, data)

// Sent

struct LlcLoginClientInfo {
    std::optional<std::string> deviceId;
    std::optional<std::string> clientVersion;
};
VELKO_RECORD(LlcLoginClientInfo, deviceId, clientVersion)

struct LlcLoginData : LlcData {
    std::optional<std::string> token;
    std::optional<std::string> userId;
    std::optional<LlcLoginClientInfo> clientInfo;
};
VELKO_DERIVED_RECORD(LlcLoginData, LlcData, token, userId, clientInfo)

struct LlcGroupIdData : LlcData {
    std::optional<std::string> groupId;
};
VELKO_DERIVED_RECORD(LlcGroupIdData, LlcData, groupId)

struct ImSendMsgContent : LlcData {
    std::optional<std::string> chatText;
    std::optional<std::string> customData;
};
VELKO_DERIVED_RECORD(ImSendMsgContent, LlcData, chatText, customData)

struct LlcImSendData : LlcData {
    std::optional<std::string> groupId;
    ImSendMsgContent msgContent;
};
VELKO_DERIVED_RECORD(LlcImSendData, LlcData, groupId, msgContent)

struct LlcImPrivateSendData : LlcData {
    std::optional<std::string> targetUserId;
    ImSendMsgContent msgContent;
};
VELKO_DERIVED_RECORD(LlcImPrivateSendData, LlcData, targetUserId, msgContent)

// Received

struct ImRecvMsgContent : LlcData {
    std::string data;
    std::string chatText;
    std::string customType;
    std::string customData;
};
VELKO_DERIVED_RECORD(ImRecvMsgContent, LlcData, data, chatText, customType, customData)

struct LlcImRecvData : LlcData {
    std::string groupId;
    ImRecvMsgContent msgContent;
    std::string msgSender;
    int64_t msgSeq = 0;
    int64_t msgServerTime = 0;
};
VELKO_DERIVED_RECORD(LlcImRecvData, LlcData, groupId, msgContent, msgSender, msgSeq, msgServerTime)

struct LlcConnectRecvData : LlcData {
    std::string connectionId;
};
VELKO_DERIVED_RECORD(LlcConnectRecvData, LlcData, connectionId)

struct LlcDisconnectRecvData : LlcConnectRecvData {
    std::string reason;
    int32_t retryTimeSec = 0;
};
VELKO_DERIVED_RECORD(LlcDisconnectRecvData, LlcConnectRecvData, reason, retryTimeSec)

struct LlcLoginRecvData : LlcData {
    std::vector<std::string> blackList;
};
VELKO_DERIVED_RECORD(LlcLoginRecvData, LlcData, blackList)

// For the game's own use

struct LlcCodeType {
    std::string errorLevel;
    std::string actionType;
    std::string subModule;
    std::string errorCode;
    std::string requestId;
    bool ackRequired = false;
};
VELKO_RECORD(LlcCodeType, errorLevel, actionType, subModule, errorCode, requestId, ackRequired)

struct LlcMessageEntity {
    LlcCodeType codeType;
    std::string data;
};
VELKO_RECORD(LlcMessageEntity, codeType, data)

}  // namespace VelkoSDK::Llc
