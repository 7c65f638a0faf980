#include "sdk/base/Track/EventExtensions.h"

#include "core/Numbers.h"
#include "host/math/Geometry.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace VelkoBase::Runtime::EventExtensions {
namespace {

void Send(std::string_view operation, std::string_view subject, const std::string& key, Core::Value data) {
    try {
        Velko::CustomEvent::VelkoEventDispatch::Send(key, std::move(data));
    } catch (...) {
        Core::Console::Error(Core::Format("{0}[{1}] Error:{2}", operation, subject, Core::CurrentFailure().what()));
        throw;
    }
}

Core::Value Record(std::optional<std::string> type, std::optional<std::string> fromTarget, Parameters param,
                   const Core::Value::Map& entries = {}) {
    if (!param) param = std::make_shared<Core::Value::Map>();
    for (const auto& [key, value] : entries) param->Set(key, value);
    return std::make_shared<TrackEvent>(TrackEvent{std::move(fromTarget), std::move(type), std::move(param)});
}

void Track(std::string_view subject, Core::Value record) {
    Send("NotifyTrackEvent", subject, TrackEvent::EVENT_TRACK, std::move(record));
}

}  // namespace

void NotifyEvent(const std::string& eventName, Core::Value value) {
    Send("NotifyEvent", eventName, eventName, std::move(value));
}

void NotifyNetWorkStartEvent(Source, const std::string& url, const Core::Value& data) {
    Send("NotifyNetWorkStartEvent", url, TrackEvent::EVENT_NET_REQ_DATA,
         Record("network", url, {}, {{"url", url}, {"data", data}, {"action", "request"}}));
}

void NotifyNetWorkResponseEvent(Source, const std::string& url, const Core::Value& data, int32_t code) {
    Send("NotifyNetWorkStartEvent", url, TrackEvent::EVENT_NET_RSP_DATA,
         Record("network", url, {}, {{"url", url}, {"data", data}, {"code", code}, {"action", "response"}}));
}

void NotifyStateChangeTrackEvent(Source, const std::optional<std::string>& from, const std::string& to,
                                 Parameters param) {
    Send("NotifyStateChangeTrackEvent", Core::Format("{0} to {1}", from, to), TrackEvent::EVENT_TRACK,
         Record("state", std::nullopt, std::move(param), {{"from", from}, {"to", to}}));
}

void NotifyStateTrackEvent(Source, const std::string& method, Parameters param) {
    Track(method, Record("state", method, std::move(param), {{"state", method}}));
}

void NotifyUITrackEvent(Source, const std::string& ui, const std::string& method, const std::string& action,
                        Parameters param) {
    Track(method, Record("ui", method, std::move(param), {{"action", action}, {"name", ui}}));
}

void NotifyCommandTrackEvent(Source, const std::string& method, const Core::Value& /*target*/, Parameters param) {
    Track(method, Record("command", method, std::move(param)));
}

void NotifyBindDataTrackEvent(Source, const std::string& modelName, const std::string& dataName,
                              const Core::Value& value) {
    Send("NotifyTrackEvent", dataName, TrackEvent::EVENT_USER_DATA,
         Record("bindData", modelName, {}, {{dataName, value}}));
}

void NotifyTrackEvent(Source, const std::string& eventName, const Core::Value& /*target*/, Parameters param) {
    Track(eventName, Record("event", "target", std::move(param)));
}

void NotifyTrackEvent(const std::string& eventName, const Core::Value& target, Parameters param) {
    const auto* text = target.TryAs<std::string>();
    Track(eventName, Record(std::nullopt, text ? *text : "target", std::move(param), {{"eventName", eventName}}));
}

std::string ToHexColor(const Host::Color& color) {
    const Host::Vector4 fromWhite = Host::Vector4(color.r, color.g, color.b, color.a) - 1.0F;
    if (glm::dot(fromWhite, fromWhite) < 9.9999994e-11F) return "#000000";
    const auto byte = [](float channel) { return Core::SaturatingCast<uint8_t>(channel * 255); };
    return Core::Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

std::string ColorLog(std::string_view tag, const Host::Color& color) {
    return Core::Format("<color={0}>{1}</color>", ToHexColor(color), tag);
}

}  // namespace VelkoBase::Runtime::EventExtensions
