/*
 * Turns each step of the connection into an event for the game's sink. The public methods only
 * supply a step name and a function that fills in the details. `Track` does the rest: it leaves at
 * once without a sink, stamps the current connection id, and logs whatever goes wrong.
 */
#include "sdk/im/LlcEventTracker.h"

#include "core/Console.h"
#include "core/reflection/Json.h"
#include "sdk/tool/VelkoLog.h"

namespace VelkoSDK::Llc {
namespace {

using Event = LlcTrackEventData;

// Serves requests and responses alike, as both have these three members under the same names.
void Describe(Event& event, const auto& frame) {
    event.ActionType = frame.action;
    event.Module = frame.subModule;
    event.timestamp = frame.timestamp;
}

std::string WithoutToken(const LlcRequest& request) {
    // Works on a mapped copy, so the request that goes to the server keeps its token.
    Core::Value frame = Core::Mapper::Write(Core::Slot::Of(request));
    auto* data = frame.As<Core::Value::Map>().At("data").TryAs<Core::Value::Map>();
    // `data` is null here when the frame has no payload, and then there is nothing to remove.
    if (data && request.action == LlcActionType::Login) data->Remove("token");
    return Core::Json::Write(frame);
}

}  // namespace

LlcEventTracker& EventTracker() {
    // Never deleted, so it can still be used while other static objects are being destroyed at
    // exit.
    static auto& tracker = *new LlcEventTracker;
    return tracker;
}

void LlcEventTracker::Track(std::string_view name, const char* step, const auto& fill) const {
    if (!OnTrackEvent) return;
    // The filling runs inside the guard too, so a failure to serialise is logged and does not
    // reach the connection's code.
    Core::Guarded(
        [&] {
            Event event{.Step = step, .ConnectionId = ConnectionId};
            fill(event);
            OnTrackEvent(event);
        },
        [&](const std::exception& failure) {
            Velko::VelkoLog::LogError(Core::Format("[Websocket] {0} error: {1}", name, failure.what()));
        });
}

void LlcEventTracker::TrackInit() const {
    Track("TrackInit", "Init", [](Event&) {});
}

void LlcEventTracker::TrackInternalError(const std::string& message) const {
    Track("TrackInternalError", "InternalError", [&](Event& event) { event.ErrorMessage = message; });
}

void LlcEventTracker::TrackConnect(const LlcConnectOptions& options) const {
    Track("TrackConnect", "Connect", [&](Event& event) { event.Message = Core::Json::Serialize(options); });
}

void LlcEventTracker::TrackConnected() const {
    Track("TrackConnected", "Connected", [](Event&) {});
}

void LlcEventTracker::TrackSendMessage(const LlcRequest& request) const {
    Track("TrackSendMessage", "Send", [&](Event& event) {
        Describe(event, request);
        event.Message = WithoutToken(request);
    });
}

void LlcEventTracker::TrackMessageCallBack(const LlcRequest& request) const {
    // Carries no `Message`, so only the action, sub-module and timestamp tell which request was
    // answered.
    Track("TrackMessageCallBack", "CallBack", [&](Event& event) { Describe(event, request); });
}

void LlcEventTracker::TrackReceiveMessage(const LlcResponse& response, const std::string& text) const {
    Track("TrackReceiveMessage", "Receive", [&](Event& event) {
        Describe(event, response);
        event.ErrorMessage = response.errorMsg;
        // The text as it was received, not one written anew from `response`.
        event.Message = text;
    });
}

void LlcEventTracker::TrackError(const std::string& error) const {
    Track("TrackError", "Error", [&](Event& event) { event.ErrorMessage = error; });
}

void LlcEventTracker::TrackClose(int32_t code, const std::string& message) const {
    Track("TrackClose", "Close", [&](Event& event) {
        event.ErrorCode = code;
        event.ErrorMessage = message;
    });
}

}  // namespace VelkoSDK::Llc
