#pragma once

#include <optional>
#include <string>

#include "sdk/im/LlcFrames.h"

namespace VelkoSDK::Llc {

/// Builds outgoing frames of one kind from its fields. It can be used again and again.
class LlcMessageSender {
public:
    virtual ~LlcMessageSender() = default;

    [[nodiscard]] virtual std::string MessageAction() const = 0;

    /// A new frame, whose payload is never null.
    [[nodiscard]] LlcRequest MakeRequest() const;

    void SetRequestId(std::string requestId) { RequestId = std::move(requestId); }
    void SetSubModule(std::string subModule) { SubModule = std::move(subModule); }

    std::string RequestId;  ///< Empty to have the client choose one for each frame.
    std::string SubModule = LlcSubModule::None;

protected:
    virtual void HandleRequest(LlcRequest& request) const = 0;
};

/// Asks the server for its "connected" frame.
class LlcDefaultMessageSender : public LlcMessageSender {
public:
    [[nodiscard]] std::string MessageAction() const override { return LlcActionType::Default; }

protected:
    void HandleRequest(LlcRequest& /*request*/) const override {}
};

class LlcHeartbeatMessageSender : public LlcMessageSender {
public:
    [[nodiscard]] std::string MessageAction() const override { return LlcActionType::Heartbeat; }

protected:
    void HandleRequest(LlcRequest& /*request*/) const override {}
};

class LlcLoginMessageSender : public LlcMessageSender {
public:
    [[nodiscard]] std::string MessageAction() const override { return LlcActionType::Login; }

    std::optional<std::string> Usid;
    std::optional<std::string> Token;
    std::optional<LlcLoginClientInfo> ClientInfo;

protected:
    void HandleRequest(LlcRequest& request) const override;
};

/// The base of the senders whose action is "im".
class LlcImActionSender : public LlcMessageSender {
public:
    [[nodiscard]] std::string MessageAction() const override { return LlcActionType::Im; }
};

/// Acknowledges the frame whose id is `RequestId`.
class LlcAckMessageSender : public LlcImActionSender {
protected:
    void HandleRequest(LlcRequest& request) const override { request.subModule = LlcSubModule::ImMessageAck; }
};

class LlcImMessageSender : public LlcImActionSender {
public:
    std::optional<std::string> GroupId;
    std::optional<std::string> Text;
    std::optional<std::string> CustomData;

protected:
    void HandleRequest(LlcRequest& request) const override;
};

class LlcImPrivateMessageSender : public LlcImActionSender {
public:
    std::optional<std::string> UserId;  ///< The recipient.
    std::optional<std::string> Text;
    std::optional<std::string> CustomData;

protected:
    void HandleRequest(LlcRequest& request) const override;
};

/// The base of the two senders that only name a group.
class LlcGroupMessageSender : public LlcImActionSender {
public:
    std::optional<std::string> GroupId;

protected:
    void HandleRequest(LlcRequest& request) const override;
};

class LlcGroupJoinMessageSender : public LlcGroupMessageSender {};
class LlcGroupQuitMessageSender : public LlcGroupMessageSender {};

}  // namespace VelkoSDK::Llc
