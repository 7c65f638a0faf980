#pragma once

#include <cstdint>

#include "core/DateTime.h"

// Time stamps count from 1970-01-01 00:00 UTC. Main thread only.
namespace Velko::Base {

/// The server's time, carried on by the host's steady clock, which the player cannot set. Until `SetServerTime` has
/// been called, each reading is a warning and goes by the device's own time.
namespace ServerTimerHelper {

/// Milliseconds, from seconds (up to 10 characters) or milliseconds (13). Any other length is an `ArgumentError`.
[[nodiscard]] int64_t NormalizeTimestamp(int64_t timestamp);
void SetServerTime(int64_t timestamp);

[[nodiscard]] Core::DateTime GetCorrectedLocalTime();
[[nodiscard]] int64_t GetCorrectedLocalTimeMark();

/// The device's own time in milliseconds.
[[nodiscard]] int64_t GetCurrentSystemTimestamp();

/// By how many milliseconds the server is ahead of the device.
[[nodiscard]] double GetLocalTimeGap();
[[nodiscard]] bool IsLocalTimeGapOverSeconds(int64_t seconds);

}  // namespace ServerTimerHelper

namespace VelktDateUtil {

/// The date in a zone that is `timeZone` hours ahead, from 0 to 23; any other is an `OutOfRangeError`.
[[nodiscard]] Core::DateTime TimeStamp2DateTime(int64_t timeStamp, int32_t timeZone, bool isSecond);

/// The device's time: to the nearest second, and in milliseconds.
[[nodiscard]] int64_t GetLocalTime();
[[nodiscard]] double GetLocalMilliSecTime();

}  // namespace VelktDateUtil

namespace VelkUtils {
using VelktDateUtil::GetLocalTime;
using VelktDateUtil::TimeStamp2DateTime;
}  // namespace VelkUtils

/// The server's time in seconds, as the device's time plus the difference at the last `SynTimestamp`.
class VelkoTimeUtil {
public:
    VelkoTimeUtil() = delete;

    static void SynTimestamp(int64_t serverUTC);

    [[nodiscard]] static int64_t LocalUTC() { return VelktDateUtil::GetLocalTime(); }
    [[nodiscard]] static int64_t FakeServeUTC();
    [[nodiscard]] static Core::DateTime FakeServerTime();

    static int64_t synServeUTC;
    static int64_t synLocalUTC;
    static int64_t synDeltaTime;
};

}  // namespace Velko::Base
