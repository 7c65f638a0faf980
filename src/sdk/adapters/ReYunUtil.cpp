/*
 * Builds the parameters that attribution reports share, and reduces names and values to ASCII
 * letters, digits and underscores. Parameter texts take the same path as event names, with a
 * letter put in front.
 */
#include "sdk/adapters/ReYunUtil.h"

#include "core/text/Text.h"
#include "core/text/Unicode.h"
#include "sdk/base/Util/TimeUtil.h"
#include "sdk/base/VelkoAblilty.h"

namespace Velko::Adapters::ReYunUtil {

Core::Value::Map getBaseParameters() {
    const auto analytics = Base::VelkoAblilty::ReportAbility();
    return {{"param1", NormalizeParamValue(analytics->GetDeviceId())},
            {"param2", NormalizeParamValue(analytics->GetDistinctId())},
            {"param3", Base::VelktDateUtil::GetLocalTime()}};
}

Core::Value NormalizeParamValue(const Core::Value& value) {
    return value.IsNone() || value.IsNumber() ? value : NormalizeParamString(value.ToString());
}

std::string NormalizeEventName(std::string_view name) {
    std::string normal;
    // Counts UTF-16 units, so an emoji outside the basic plane becomes two underscores. Each unit
    // gives one character, which keeps the result within 64.
    for (const char16_t unit : Core::ToUtf16(name).substr(0, 64)) {
        const bool isKept =
            (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9');
        normal += isKept ? static_cast<char>(unit) : '_';
    }
    return normal;
}

// The "Z" uses up one of the 64 units: "a-1" becomes "Za_1", and an empty text "Z".
std::string NormalizeParamString(std::string_view text) { return NormalizeEventName("Z" + std::string(text)); }

std::string GetRyChannelName() { return StripPrefixLower(Base::VelkoAblilty::ChannelAbility()->GetChannelName()); }

std::string StripPrefix(std::string_view channelName) {
    constexpr std::string_view prefix = "CHANNEL_";
    return std::string(channelName.substr(channelName.starts_with(prefix) ? prefix.size() : 0));
}

// The prefix is matched in upper case, so it must go before lowering: "CHANNEL_Abc" gives "abc".
std::string StripPrefixLower(std::string_view channelName) { return Core::ToLower(StripPrefix(channelName)); }

}  // namespace Velko::Adapters::ReYunUtil
