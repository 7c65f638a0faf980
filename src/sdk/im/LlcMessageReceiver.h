#pragma once

#include <span>
#include <string>

#include "sdk/im/LlcFrames.h"

namespace VelkoSDK::Llc {

/// Recognises the incoming frames of one action.
class LlcMessageReceiver {
public:
    virtual ~LlcMessageReceiver() = default;

    /// The client's receivers, in the order in which it asks them.
    [[nodiscard]] static std::span<const LlcMessageReceiver* const> All();

    [[nodiscard]] virtual std::string MessageAction() const = 0;

    /// Attaches the payload to a frame of its action, and tells whether the client is to act on the frame.
    /// Data that is no object, or does not fit its record, gives no payload.
    bool ProcessMessage(LlcResponse& response) const;

protected:
    virtual void HandleMessageData(LlcResponse& /*response*/) const {}

    /// Whether a frame with an error code is acted on all the same.
    virtual bool HandleMessageError(const LlcResponse& response) const = 0;
};

}  // namespace VelkoSDK::Llc
