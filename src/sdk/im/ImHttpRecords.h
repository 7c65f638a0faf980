/*
 * Gives the HTTPS API's bodies a typed form: request structs to fill in and answer structs to
 * read. The record line after each struct lists its members by name, so a member that is renamed
 * or left off that list changes the exchange. Most answers extend `ImHttpResp`, which brings the
 * code and the message, and put their payload in an optional `data` that must be tested before it
 * is read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/im/LlcFrames.h"

// The bodies of the chat service's HTTPS API. A member that is none is left out.
namespace VelkoSDK::Llc {

// Requests

struct ImHttpGroupMessageHistoryReq {
    std::string groupId;
    int64_t reqMsgSeq = 0;
    int64_t reqMsgNumber = 0;
};
VELKO_RECORD(ImHttpGroupMessageHistoryReq, groupId, reqMsgSeq, reqMsgNumber)

struct ImHttpPrivateMessageHistoryReq {
    std::string userId;
    std::string targetId;
    int64_t reqMsgSeq = 0;
    int64_t reqMsgNumber = 0;
};
VELKO_RECORD(ImHttpPrivateMessageHistoryReq, userId, targetId, reqMsgSeq, reqMsgNumber)

struct ImHttpGetGroupMaxSeqReq {
    std::string groupId;
    int64_t lastSeqId = 0;
};
VELKO_RECORD(ImHttpGetGroupMaxSeqReq, groupId, lastSeqId)

struct ImHttpTranslateReq {
    int64_t msgSeq = 0;
    std::string groupId;
    std::string originalMsg;
    // None leaves the member out of the body, while an empty text is still a value and is sent.
    std::optional<std::string> sourceLanguage;
    std::string targetLanguage;
};
VELKO_RECORD(ImHttpTranslateReq, msgSeq, groupId, originalMsg, sourceLanguage, targetLanguage)

struct ImHttpPrivateTranslateReq {
    int64_t msgSeq = 0;
    std::string userId;
    std::string targetUserId;
    std::string originalMsg;
    std::optional<std::string> sourceLanguage;
    std::string targetLanguage;
};
VELKO_RECORD(ImHttpPrivateTranslateReq, msgSeq, userId, targetUserId, originalMsg, sourceLanguage, targetLanguage)

struct ImHttpModBlacklistReq {
    std::string ownerId;
    // A list, although `AddToBlacklist` and `RemoveFromBlacklist` take one user per call.
    std::vector<std::string> userIds;
};
VELKO_RECORD(ImHttpModBlacklistReq, ownerId, userIds)

struct ImHttpAddBlacklistReq : ImHttpModBlacklistReq {};
// Adds no member, so the body is the base's. The type of its own keeps adding and removing apart
// at compile time.
VELKO_DERIVED_RECORD(ImHttpAddBlacklistReq, ImHttpModBlacklistReq)

struct ImHttpRemoveBlacklistReq : ImHttpModBlacklistReq {};
VELKO_DERIVED_RECORD(ImHttpRemoveBlacklistReq, ImHttpModBlacklistReq)

struct ImHttpReportMessageReq {
    std::string reporterId;
    std::string groupId;
    int64_t msgSeq = 0;
    std::string msgSender;
    std::string msgContent;
};
VELKO_RECORD(ImHttpReportMessageReq, reporterId, groupId, msgSeq, msgSender, msgContent)

// Answers

struct ImHttpResp {
    // Zero is also what a newly made record holds, so a zero alone does not show that the body
    // carried a code.
    int32_t code = 0;
    std::string message;
};
VELKO_RECORD(ImHttpResp, code, message)

struct ImHttpGroupMessageHistoryItem {
    ImRecvMsgContent msgContent;
    std::string msgSender;
    int64_t msgSeq = 0;
    int64_t msgServerTime = 0;
};
// The fields of `LlcImRecvData` without the group, which the request has already named.
VELKO_RECORD(ImHttpGroupMessageHistoryItem, msgContent, msgSender, msgSeq, msgServerTime)

struct ImHttpGroupMessageHistoryRespData {
    int64_t endSeq = 0;
    // None and an empty list are different states, so test it before iterating, even when `data`
    // is there.
    std::optional<std::vector<ImHttpGroupMessageHistoryItem>> msgList;
};
VELKO_RECORD(ImHttpGroupMessageHistoryRespData, endSeq, msgList)

struct ImHttpGroupMessageHistoryResp : ImHttpResp {
    // Private history is answered with this type too, as `HistoryCallback` serves both kinds of
    // conversation.
    std::optional<ImHttpGroupMessageHistoryRespData> data;
};
VELKO_DERIVED_RECORD(ImHttpGroupMessageHistoryResp, ImHttpResp, data)

struct ImHttpTranslateRespData {
    std::string translatedMsg;
};
VELKO_RECORD(ImHttpTranslateRespData, translatedMsg)

struct ImHttpTranslateResp : ImHttpResp {
    std::optional<ImHttpTranslateRespData> data;
};
VELKO_DERIVED_RECORD(ImHttpTranslateResp, ImHttpResp, data)

struct ImHttpPrivateChatListItem {
    /// A default `T` when the member is absent. Throws as `Value::To` does.
    template <class T>
    [[nodiscard]] T GetTargetUserInfo() const {
        // Converts anew on each call, so keep the result when it is read often.
        return targetUserInfo.IsNone() ? T() : targetUserInfo.To<T>();
    }

    std::string groupId;
    std::string lastMsg;
    int64_t lastMsgTime = 0;
    std::string senderId;
    int64_t msgSeq = 0;
    int64_t onlineTime = 0;
    // Kept untyped, so its shape matters only once `GetTargetUserInfo` asks for a certain type.
    Core::Value targetUserInfo;
};
VELKO_RECORD(ImHttpPrivateChatListItem, groupId, lastMsg, lastMsgTime, senderId, msgSeq, onlineTime, targetUserInfo)

struct ImHttpPrivateChatListRespData {
    std::string lastEvaluatedKey;
    // Not optional, unlike `msgList` of the group history: once `data` is there, this can be
    // iterated directly.
    std::vector<ImHttpPrivateChatListItem> privateList;
};
VELKO_RECORD(ImHttpPrivateChatListRespData, lastEvaluatedKey, privateList)

struct ImHttpPrivateChatListResp : ImHttpResp {
    std::optional<ImHttpPrivateChatListRespData> data;
};
VELKO_DERIVED_RECORD(ImHttpPrivateChatListResp, ImHttpResp, data)

struct ImHttpBlacklistItem {
    std::string userId;
    std::string customData;
    int64_t addTime = 0;
};
VELKO_RECORD(ImHttpBlacklistItem, userId, customData, addTime)

struct ImHttpBlacklistData {
    std::vector<ImHttpBlacklistItem> blackList;
};
VELKO_RECORD(ImHttpBlacklistData, blackList)

struct ImHttpGetBlacklistResp : ImHttpResp {
    std::optional<ImHttpBlacklistData> data;
};
VELKO_DERIVED_RECORD(ImHttpGetBlacklistResp, ImHttpResp, data)

struct ImHttpGetGroupMaxSeqInfo {
    int64_t maxSeq = 0;
    int64_t unreadCount = 0;
};
VELKO_RECORD(ImHttpGetGroupMaxSeqInfo, maxSeq, unreadCount)

struct ImHttpGetGroupMaxSeqResp {
    // Stands apart from `ImHttpResp`: the code is `ErrorCode` and the text `ErrorInfo`, so code
    // that reads `code` and `message` does not fit it. The capitals belong to the names in the
    // body.
    std::string ActionStatus;
    std::string ErrorInfo;
    int32_t ErrorCode = 0;
    std::string GroupId;
    std::optional<ImHttpGetGroupMaxSeqInfo> ExtraInfo;
};
VELKO_RECORD(ImHttpGetGroupMaxSeqResp, ActionStatus, ErrorInfo, ErrorCode, GroupId, ExtraInfo)

}  // namespace VelkoSDK::Llc
