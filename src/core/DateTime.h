#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/reflection/Reflection.h"

namespace Core {

/// A span of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind : int32_t { Unspecified, Utc, Local };

/// A moment from year 1 to year 9999, as ticks since 0001-01-01 00:00. Comparing and subtracting ignore the kind.
/// Whatever would leave the range throws `OutOfRangeError`.
class DateTime {
    VELKO_CLASS(DateTime);

public:
    struct Parts {
        int32_t year = 1;
        int32_t month = 1;
        int32_t day = 1;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
        int32_t millisecond = 0;
    };

    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    [[nodiscard]] static DateTime FromParts(const Parts& parts, DateTimeKind kind = DateTimeKind::Unspecified);
    [[nodiscard]] static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);

    [[nodiscard]] static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    [[nodiscard]] static DateTime UtcNow();
    [[nodiscard]] static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// Reads ISO 8601: a date, then optionally "T" or a blank and a time, then optionally "Z" or an offset.
    /// With a zone the result is UTC. `Parse` throws `FormatError`.
    [[nodiscard]] static std::optional<DateTime> TryParse(std::string_view text);
    [[nodiscard]] static DateTime Parse(std::string_view text);

    [[nodiscard]] int64_t Ticks() const { return m_ticks; }
    [[nodiscard]] DateTimeKind Kind() const { return m_kind; }
    [[nodiscard]] Parts ToParts() const;

    /// Midnight of the same day.
    [[nodiscard]] DateTime Date() const;

    /// 0 for Sunday.
    [[nodiscard]] int32_t DayOfWeek() const;

    /// Cut towards zero, and counted on the date's own clock.
    [[nodiscard]] int64_t UnixMilliseconds() const { return (m_ticks - UnixEpochTicks) / 10'000; }
    [[nodiscard]] int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }

    /// A date without a kind is taken to be of the other kind.
    [[nodiscard]] DateTime ToLocalTime() const;
    [[nodiscard]] DateTime ToUniversalTime() const;

    [[nodiscard]] DateTime AddMilliseconds(int64_t milliseconds) const;
    [[nodiscard]] DateTime AddSeconds(int64_t seconds) const;

    /// ISO 8601, ending in "Z" for UTC and in the offset for local time.
    [[nodiscard]] std::string ToString() const;

    /// Fills runs of y, M, d, H, m, s and f, as in "yyyy-MM-dd HH:mm:ss.fff". Other characters stand for themselves.
    [[nodiscard]] std::string ToString(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return Add(span.count(), 1); }
    DateTime operator-(TimeSpan span) const { return Add(span.count(), -1); }
    TimeSpan operator-(const DateTime& earlier) const { return TimeSpan(m_ticks - earlier.m_ticks); }
    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    [[nodiscard]] DateTime Add(int64_t count, int64_t ticksEach) const;

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace Core
