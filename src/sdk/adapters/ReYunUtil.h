#pragma once

#include <string>
#include <string_view>

#include "core/reflection/Value.h"

/// Values in the form that the attribution service takes.
namespace Velko::Adapters::ReYunUtil {

/// "param1" and "param2" are the analytics' device id and distinct id, normalised, and "param3" the time in seconds.
[[nodiscard]] Core::Value::Map getBaseParameters();

/// None and numbers stay as they are; anything else becomes its normalised text.
[[nodiscard]] Core::Value NormalizeParamValue(const Core::Value& value);

/// At most 64 UTF-16 units, with "_" for all but ASCII letters and digits. A parameter begins with an added "Z".
[[nodiscard]] std::string NormalizeEventName(std::string_view name);
[[nodiscard]] std::string NormalizeParamString(std::string_view text);

/// The channel's name without a leading "CHANNEL_", in lower case.
[[nodiscard]] std::string GetRyChannelName();
[[nodiscard]] std::string StripPrefix(std::string_view channelName);
[[nodiscard]] std::string StripPrefixLower(std::string_view channelName);

}  // namespace Velko::Adapters::ReYunUtil
