/*
 * Turns a sender's fields into outgoing frames. MakeRequest sets the action and sub-module, lets
 * the sender's HandleRequest attach its payload, and then fills what is left. Each call makes a
 * payload of its own, so frames from one sender do not share one.
 */
#include "sdk/im/LlcMessageSender.h"

namespace VelkoSDK::Llc {
namespace {

/// Gives the request a new payload, to be filled.
template <class Payload>
Payload& Attach(LlcRequest& request) {
    const auto payload = std::make_shared<Payload>();
    request.data = payload;
    return *payload;
}

}  // namespace

LlcRequest LlcMessageSender::MakeRequest() const {
    LlcRequest request{.action = MessageAction(), .subModule = SubModule};
    // This runs after the sub-module is set, because a sender may replace it, as the acknowledging
    // one does.
    HandleRequest(request);
    // Senders that attach nothing, such as the heartbeat, get an empty payload here.
    if (!request.data) Attach<LlcData>(request);
    request.requestId = RequestId;
    return request;
}

void LlcLoginMessageSender::HandleRequest(LlcRequest& request) const {
    auto& data = Attach<LlcLoginData>(request);
    data.token = Token;
    data.userId = Usid;
    data.clientInfo = ClientInfo;
}

void LlcImMessageSender::HandleRequest(LlcRequest& request) const {
    auto& data = Attach<LlcImSendData>(request);
    data.groupId = GroupId;
    data.msgContent.chatText = Text;
    data.msgContent.customData = CustomData;
}

void LlcImPrivateMessageSender::HandleRequest(LlcRequest& request) const {
    auto& data = Attach<LlcImPrivateSendData>(request);
    data.targetUserId = UserId;
    data.msgContent.chatText = Text;
    data.msgContent.customData = CustomData;
}

void LlcGroupMessageSender::HandleRequest(LlcRequest& request) const {
    Attach<LlcGroupIdData>(request).groupId = GroupId;
}

}  // namespace VelkoSDK::Llc
