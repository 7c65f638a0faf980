#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/SocketNet/ISocketNet.h"
#include "core/Bytes.h"
#include "core/DateTime.h"
#include "core/async/Task.h"

namespace google::protobuf {
class MessageLite;
}

// The contract between the raw socket client and a game's own protocol.
namespace Framework::SocketNet {

using Message = google::protobuf::MessageLite;

/// The proxy that the raw client needs. It is called on the main thread, except for `SendHeart`.
class ISocketGameProxy : public ISocketGameProxyBase {
public:
    /// Sends the login message. The connect is under way until the task has ended.
    virtual Core::Task<> SendLogin() = 0;

    /// Sends one heartbeat. Called on the receive worker.
    virtual void SendHeart() = 0;

    /// Above 0 for every message that the game handles.
    virtual int32_t GetSocketMsgID(const Message& msg) = 0;
};

/// Turns frames into messages and back. A frame is a 16-bit message id, a 16-bit body length, and the body.
class ISocketMessageHandler {
public:
    virtual ~ISocketMessageHandler() = default;

    /// Decodes the whole frame at `startindex` before it returns, and hands the message to `SetMessageToQueue`.
    /// Called on the receive worker. The answer is not used.
    virtual bool HandleByteMessage(Core::ByteView bytes, int32_t startindex) = 0;

    /// The whole frame, header included; empty when there is none. Called on the thread that sends.
    virtual Core::Bytes ConvertMessageToByteArray(const Message& msg) = 0;

    virtual int32_t GetMsgID(const Message& msg) = 0;
};

/// The raw client as its proxy and its codec see it. The handlers belong to the main thread; the rest is for any
/// thread.
class ISocketNetGame : public ISocketNet {
public:
    using MessageHandler = Core::Delegate<void(const Message& msg)>;

    /// A handler that is added twice runs twice. A change during a delivery counts from the next message.
    virtual void AddMessageHandler(int32_t msgid, MessageHandler handler) = 0;

    /// Removes every equal handler.
    virtual void RemoveMessageHandler(int32_t msgid, const MessageHandler& handler) = 0;

    virtual void SetSocketMessageHandler(std::shared_ptr<ISocketMessageHandler> handler) = 0;

    /// Has the message delivered on the main thread.
    virtual void SetMessageToQueue(std::shared_ptr<const Message> msg) = 0;

    /// The server has accepted the login. Heartbeats flow from now on.
    virtual void OnSetLoginSuccess() = 0;

    /// The account has logged in elsewhere: stops, and does not reconnect.
    virtual void OnLoginRepeat() = 0;

    /// The server asks for a new connection.
    virtual void OnLoginReconnect() = 0;

    /// Only kept for the game.
    [[nodiscard]] virtual Core::DateTime LastRecvHeartTime() const = 0;
    virtual void SetLastRecvHeartTime(Core::DateTime time) = 0;

    [[nodiscard]] virtual std::string UserToken() const = 0;

    /// Frames never interleave. A failure is logged, and the sender is not told.
    virtual void Send(const Message& msg) = 0;
};

}  // namespace Framework::SocketNet
