#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Console.h"
#include "sdk/base/Track/TrackEvent.h"

namespace Host {
struct Color;
}

/// Builds tracking records and sends them with `VelkoEventDispatch::Send`, from any thread. A failure is logged and
/// passed on.
namespace VelkoBase::Runtime::EventExtensions {

/// Whoever reports, usually `this`. It is not recorded.
struct Source {
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    Source(const T& /*object*/) {}
};

/// A map that is given becomes the record's own, and gets its further entries.
using Parameters = std::shared_ptr<Core::Value::Map>;

/// Sends the value itself, without a record.
void NotifyEvent(const std::string& eventName, Core::Value value = {});

void NotifyNetWorkStartEvent(Source, const std::string& url, const Core::Value& data);
void NotifyNetWorkResponseEvent(Source, const std::string& url, const Core::Value& data, int32_t code);
void NotifyStateChangeTrackEvent(Source, const std::optional<std::string>& from, const std::string& to,
                                 Parameters param = {});
void NotifyStateTrackEvent(Source, const std::string& method, Parameters param = {});
void NotifyUITrackEvent(Source, const std::string& ui, const std::string& method, const std::string& action,
                        Parameters param = {});
void NotifyCommandTrackEvent(Source, const std::string& method, const Core::Value& target, Parameters param = {});
void NotifyBindDataTrackEvent(Source, const std::string& modelName, const std::string& dataName,
                              const Core::Value& value);

/// Records neither the name nor the target.
void NotifyTrackEvent(Source, const std::string& eventName, const Core::Value& target, Parameters param = {});

/// Records the name, and the target when it is a text.
void NotifyTrackEvent(const std::string& eventName, const Core::Value& target, Parameters param = {});

/// The short name of the object's most derived class.
[[nodiscard]] const std::string& GetClassName(const auto* object) { return Core::TypeOf(*object).Name(); }

/// The member name is by default that of the calling function.
[[nodiscard]] inline std::string GetCurrentMethodName(Source, std::string memberName = __builtin_FUNCTION()) {
    return memberName;
}

/// "Class.Member".
[[nodiscard]] std::string GetCurrentMethodInfo(const auto* object, std::string_view memberName = __builtin_FUNCTION()) {
    return Core::Format("{0}.{1}", GetClassName(object), memberName);
}

void LogCurrentMethodInfo(const auto* object) { Core::Console::Log(GetCurrentMethodInfo(object)); }

/// "#RRGGBB". White is "#000000", so that it can be read on a light console.
[[nodiscard]] std::string ToHexColor(const Host::Color& color);

/// The tag in the console's colour markup.
[[nodiscard]] std::string ColorLog(std::string_view tag, const Host::Color& color);

}  // namespace VelkoBase::Runtime::EventExtensions
