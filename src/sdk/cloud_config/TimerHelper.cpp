/*
 * Formats times for display and reads dates of unknown culture, by combining the general reader
 * with the list of patterns and choosing between their results.
 */
#include "sdk/cloud_config/TimerHelper.h"

#include <algorithm>

#include "core/text/Text.h"
#include "sdk/cloud_config/DateParsing.h"

namespace VelkoSDK::CloudConfig::TimerHelper {
namespace {

using Core::DateTime;
using DateParsing::FirstNumber;

std::optional<DateTime> ByGeneralRules(std::string_view text) {
    const auto date = DateParsing::General(text, FirstNumber::Month);
    try {
        // Moves UTC results to local time, so that they can be compared with the patterns'
        // readings, which carry no zone. A date too close to the end of the range to be shifted
        // counts as unreadable.
        return date && date->Kind() == Core::DateTimeKind::Utc ? date->ToLocalTime() : date;
    } catch (const Core::OutOfRangeError&) {
        return std::nullopt;
    }
}

std::optional<DateTime> ByPatterns(std::string_view text) {
    for (const std::string_view pattern : DateParsing::CulturePatterns()) {
        if (const auto date = DateParsing::Exact(text, pattern)) return date;
    }
    return std::nullopt;
}

}  // namespace

Core::TimeSpan correctSpan{};

// Replaces the earlier span rather than adding to it, since `GetNowTime` is the uncorrected clock.
void CorrectSysTime(DateTime time) { correctSpan = time - GetNowTime(); }

void CorrectSysTime(std::string_view time) {
    const auto date = ByGeneralRules(time);
    if (!date) throw Core::FormatError(Core::Format("\"{0}\" is no date.", time));
    CorrectSysTime(*date);
}

std::string GetBeforeUTC2String(int64_t seconds) {
    return DateTime::UtcNow().AddSeconds(-seconds).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string FormatTime(int64_t seconds) {
    // Hours do not wrap at a day: 90007 seconds give 25, 0 and 7.
    return Core::Join({AddZero(seconds / 3600), AddZero(seconds / 60 % 60), AddZero(seconds % 60)}, " : ");
}

std::string AddZero(int64_t number) { return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number); }

DateTime ParseToDateTime(std::string_view text) {
    std::string source(text);
    if (Core::Contains(source, "|")) {
        source = Core::Replace(source, ".", ":");
        if (const auto date = DateParsing::Exact(source, "yyyy-MM-dd|HH:mm:ss")) return *date;
    }
    const auto general = ByGeneralRules(source);
    const auto exact = ByPatterns(source);
    // Settles day against month: "5/3/2024 14:10:00" is 3 May by the general rules and 5 March by
    // a pattern, so 5 March is returned.
    if (general && exact) return std::min(*general, *exact);
    if (general) return *general;
    return exact ? *exact : DateParsing::General(source, FirstNumber::Day).value_or(DateTime());
}

}  // namespace VelkoSDK::CloudConfig::TimerHelper
