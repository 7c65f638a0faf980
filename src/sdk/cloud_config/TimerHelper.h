#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/DateTime.h"

/// Dates and times for the game, by the device's clock. Main thread only.
namespace VelkoSDK::CloudConfig::TimerHelper {

/// How far the time last given to `CorrectSysTime` was ahead of the local clock. Nothing here applies it.
extern Core::TimeSpan correctSpan;
void CorrectSysTime(Core::DateTime time);

/// A text that the general rules cannot read is a `FormatError`.
void CorrectSysTime(std::string_view time);

[[nodiscard]] inline Core::DateTime GetNowTime() { return Core::DateTime::Now(); }

// Whole units from 1970-01-01 00:00 to now, both on the local clock.
[[nodiscard]] inline int64_t GetTime_Sec() { return GetNowTime().UnixSeconds(); }
[[nodiscard]] inline int32_t GetTime_Hour() { return static_cast<int32_t>(GetTime_Sec() / 3600); }
[[nodiscard]] inline int32_t GetTime_Day() { return GetTime_Hour() / 24; }

[[nodiscard]] inline int64_t Get1970ToNowSeconds() { return Core::DateTime::UtcNow().UnixSeconds(); }
[[nodiscard]] inline int64_t Get1970ToNowMilliseconds() { return Core::DateTime::UtcNow().UnixMilliseconds(); }

/// As "2024-03-05T10:20:30.000Z".
[[nodiscard]] std::string GetBeforeUTC2String(int64_t seconds);
[[nodiscard]] inline std::string GetNowUTC2String() { return GetBeforeUTC2String(0); }

/// As "25 : 00 : 07".
[[nodiscard]] std::string FormatTime(int64_t seconds);
[[nodiscard]] std::string AddZero(int64_t number);

/// Reads a date that a device of any culture may have written; the minimum date when it cannot.
///
/// "2024-03-05|10.20.30" is taken as it stands. Any other text is read by the general rules, which are the invariant
/// ones (month first) and ISO 8601, and by the cultures' patterns; of two readings the earlier wins. A zone gives local
/// time. The two fallback cultures, "ar-SA" and "th-TH", share one last try: the general rules with the day first,
/// where a zone gives UTC. They get neither their own calendars nor their own month names.
[[nodiscard]] Core::DateTime ParseToDateTime(std::string_view text);

[[nodiscard]] inline bool IsEarlierThan(Core::DateTime first, Core::DateTime second) { return first < second; }

}  // namespace VelkoSDK::CloudConfig::TimerHelper
