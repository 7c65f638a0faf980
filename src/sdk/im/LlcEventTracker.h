#pragma once

#include <string>
#include <string_view>

#include "sdk/im/LlcConnectOptions.h"

namespace VelkoSDK::Llc {

struct LlcTrackEventData {
    std::string Step;
    std::string ActionType;
    std::string Module;
    int32_t ErrorCode = 0;
    std::string ErrorMessage;
    std::string Message;
    int64_t timestamp = 0;
    std::string ConnectionId;
};
VELKO_RECORD(LlcTrackEventData, Step, ActionType, Module, ErrorCode, ErrorMessage, Message, timestamp, ConnectionId)

/// Tells the game's sink of each step of the connection, without the user's token. What the sink throws is logged.
/// Main thread only.
class LlcEventTracker {
public:
    void TrackInit() const;
    void TrackInternalError(const std::string& message) const;
    void TrackConnect(const LlcConnectOptions& options) const;
    void TrackConnected() const;
    void TrackSendMessage(const LlcRequest& request) const;
    void TrackMessageCallBack(const LlcRequest& request) const;
    void TrackReceiveMessage(const LlcResponse& response, const std::string& text) const;
    void TrackError(const std::string& error) const;
    void TrackClose(int32_t code, const std::string& message) const;

    Core::Delegate<void(const LlcTrackEventData& event)> OnTrackEvent;  ///< Without one, no event is even built.
    std::string ConnectionId;

private:
    void Track(std::string_view name, const char* step, const auto& fill) const;
};

/// The one tracker of the process.
[[nodiscard]] LlcEventTracker& EventTracker();

}  // namespace VelkoSDK::Llc
