/*
 * Recognises incoming frames by their action and turns their untyped data into typed payloads.
 * ProcessMessage drives each receiver: it compares the action, has HandleMessageData attach the
 * payload, and asks HandleMessageError for a verdict only when the frame's code is not Success.
 * Apart from the "im" receiver, the receivers build on StrictReceiver, which logs and refuses
 * frames with an error code. The receivers keep no state between frames, so one shared set of them
 * serves the whole run.
 */
#include "sdk/im/LlcMessageReceiver.h"

#include <array>

#include "sdk/tool/VelkoLog.h"

namespace VelkoSDK::Llc {
namespace {

using Velko::VelkoLog;

template <class Payload>
std::shared_ptr<Payload> Attach(LlcResponse& response) {
    // Data that is not a map is left alone without a log line, since a frame may simply carry
    // none.
    if (!response.data.Is<Core::Value::Map>()) return nullptr;
    try {
        // The conversion throws if the data does not fit the record. The assignment is then
        // skipped, and the frame goes on without a new payload instead of breaking the receive
        // path.
        response.responseData = response.data.To<std::shared_ptr<Payload>>();
    } catch (const Core::Error& failure) {
        VelkoLog::LogWarningFormat(VelkoLog::Tagged(LlcLogTag), "Unreadable data in a \"{0}\" frame: {1}",
                                   response.action, failure.what());
    }
    return response.Payload<Payload>();
}

/// A receiver that logs the frames with an error code, and refuses them.
class StrictReceiver : public LlcMessageReceiver {
public:
    StrictReceiver(const char* action, const char* failure) : m_action(action), m_failure(failure) {}

    std::string MessageAction() const override { return m_action; }

protected:
    bool HandleMessageError(const LlcResponse& response) const override {
        VelkoLog::LogFormat(m_failure, response.errorCode);
        return false;
    }

private:
    // Both texts are held as bare pointers, so they must outlive the receiver. String literals do.
    const char* m_action;
    const char* m_failure;
};

struct LlcLoginMessageReceiver : StrictReceiver {
    LlcLoginMessageReceiver()
        : StrictReceiver(LlcActionType::Login, "[Websocket] Login message failed, error code: {0}") {}

    void HandleMessageData(LlcResponse& response) const override { Attach<LlcLoginRecvData>(response); }
    // These two codes are let through without a log line, so that the client gets the frame and
    // can react to the code. The others fall to the base, which logs and refuses them.
    bool HandleMessageError(const LlcResponse& response) const override {
        return response.Is(LlcErrorCode::InvalidToken) || response.Is(LlcErrorCode::DuplicateSession) ||
               StrictReceiver::HandleMessageError(response);
    }
};

struct LlcHeartbeatMessageReceiver : StrictReceiver {
    LlcHeartbeatMessageReceiver()
        : StrictReceiver(LlcActionType::Heartbeat, "[Websocket] Heartbeat failed, error code: {0}") {}
};

struct LlcNotificationMessageReceiver : StrictReceiver {
    LlcNotificationMessageReceiver()
        : StrictReceiver(LlcActionType::Notification, "[Websocket] Notification message failed, error code: {0}") {}
};

struct LlcImMessageReceiver : LlcMessageReceiver {
    std::string MessageAction() const override { return LlcActionType::Im; }

    void HandleMessageData(LlcResponse& response) const override {
        // Only these sub-modules carry a chat message. Other "im" frames still pass, but without a
        // typed payload.
        if (response.subModule == LlcSubModule::ImGroupMessage ||
            response.subModule == LlcSubModule::ImPrivateMessage ||
            response.subModule == LlcSubModule::ImSendPrivateMessage) {
            Attach<LlcImRecvData>(response);
        }
    }
    // Errors are accepted here without a log line, so whoever gets the frame must look at its
    // code.
    bool HandleMessageError(const LlcResponse& /*response*/) const override { return true; }
};

struct LlcKickMessageReceiver : StrictReceiver {
    LlcKickMessageReceiver()
        : StrictReceiver(LlcActionType::KickOut, "[Websocket] Kick message failed, error code: {0}") {}
};

struct LlcConnectMessageReceiver : StrictReceiver {
    LlcConnectMessageReceiver()
        : StrictReceiver(LlcActionType::Connect, "[Websocket] Connect message failed, error code: {0}") {}

    void HandleMessageData(LlcResponse& response) const override {
        if (const auto data = Attach<LlcConnectRecvData>(response)) {
            VelkoLog::LogFormat("[Websocket] Connection established: {0}", data->connectionId);
        }
    }
};

struct LlcDisconnectMessageReceiver : StrictReceiver {
    LlcDisconnectMessageReceiver()
        : StrictReceiver(LlcActionType::Disconnect, "[Websocket] Disconnect message failed, error code: {0}") {}

    void HandleMessageData(LlcResponse& response) const override {
        if (const auto data = Attach<LlcDisconnectRecvData>(response)) {
            VelkoLog::LogFormat("[Websocket] Connection to disconnect: {0}", data->connectionId);
        }
    }
};

}  // namespace

std::span<const LlcMessageReceiver* const> LlcMessageReceiver::All() {
    // The receivers are made on the first call and never deleted, so the span stays valid until
    // the process ends. A new receiver needs the array's size raised too.
    static const std::array<const LlcMessageReceiver*, 7> all{
        new LlcLoginMessageReceiver,     new LlcHeartbeatMessageReceiver, new LlcNotificationMessageReceiver,
        new LlcImMessageReceiver,        new LlcKickMessageReceiver,      new LlcConnectMessageReceiver,
        new LlcDisconnectMessageReceiver};
    return all;
}

bool LlcMessageReceiver::ProcessMessage(LlcResponse& response) const {
    if (response.action != MessageAction()) return false;
    // The payload is attached before the code is looked at, so a frame with an error code that is
    // let through has its data as well.
    HandleMessageData(response);
    // A refused frame gives false, just as a frame of another action does, so the caller cannot
    // tell the two apart from the result.
    return response.Is(LlcErrorCode::Success) || HandleMessageError(response);
}

}  // namespace VelkoSDK::Llc
