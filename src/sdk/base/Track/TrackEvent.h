#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/reflection/Reflection.h"

namespace VelkoBase::Runtime {

/// Marks a class that reports to a tracking service.
class ISDKTrack {
public:
    virtual ~ISDKTrack() = default;
};

/// One report of what the SDK or a screen did. It travels on `VelkoEventDispatch`, shared, under one of these keys.
struct TrackEvent {
    static constexpr const char* EVENT_TRACK = "velko.event.track";
    static constexpr const char* EVENT_USER_DATA = "velko.event.track.user.data";
    static constexpr const char* EVENT_NET_REQ_DATA = "velko.event.track.net.req.data";
    static constexpr const char* EVENT_NET_RSP_DATA = "velko.event.track.net.rsp.data";
    static constexpr const char* EVENT_UI_CLOSE = "velko.event.ui.close";

    std::optional<std::string> FromTarget;
    std::optional<std::string> Type;  ///< "network", "state", "ui", "command", "bindData" or "event".
    std::shared_ptr<Core::Value::Map> param = std::make_shared<Core::Value::Map>();
};
VELKO_RECORD(TrackEvent, FromTarget, Type, param)

}  // namespace VelkoBase::Runtime
