/*
 * Converts moments between ticks, calendar parts, Unix time, text and the local zone. Every path
 * that makes a new tick count ends in the constructor that checks the range. Reading runs from
 * `TryParse` through `Scanner` to `FromParts`, and writing from `ToString` through `ToParts`.
 * Local time rests on the C library's zone rules, asked for by `LocalOffsetAt`, and the two zone
 * conversions use the kind to tell whether there is anything to do.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "core/text/Parse.h"

namespace Core {
namespace {

namespace chrono = std::chrono;

constexpr int64_t TicksPerMillisecond = 10'000;
constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr int64_t TicksPerDay = 24 * 60 * TicksPerMinute;

OutOfRangeError Unrepresentable() { return OutOfRangeError("The value is not a representable date and time."); }

// Gives the ticks to add to UTC to get local time, positive east of Greenwich. It expects UTC,
// since a zone's offset changes at a moment and not at a clock reading. A time the C library
// cannot convert gets 0.
int64_t LocalOffsetAt(int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TicksPerSecond : 0;
}

bool Within(int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; }

/// Takes the pieces of a date off the front of a text, and remembers whether one was missing.
struct Scanner {
    std::string_view rest;
    // Stays set once a piece is missing, so the caller can read on and test it once at the end.
    bool failed = false;

    // A missing character is no failure here, which suits the optional parts.
    bool Take(char character) {
        if (!rest.starts_with(character)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view Digits(size_t most) {
        const std::string_view digits = rest.substr(0, std::min(most, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(digits.size());
        failed |= digits.empty();
        return digits;
    }

    int32_t Number(size_t length, char separator = '\0') {
        const std::string_view digits = Digits(length);
        // Wants exactly `length` digits, so "5" does not pass for a two-digit month. A null
        // separator means that none is expected.
        failed |= digits.size() != length || (separator != '\0' && !Take(separator));
        return ParseNumber<int32_t>(digits).value_or(0);
    }
};

}  // namespace

VELKO_DESCRIBE(DateTime) { type.WrittenAsText(); }

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw Unrepresentable();
}

DateTime DateTime::FromParts(const Parts& parts, DateTimeKind kind) {
    // Checked before the calendar types see the numbers, as those hold a month or day in a narrow
    // type that a large value would not survive.
    if (!Within(parts.year, 1, 9999) || !Within(parts.month, 1, 12) || !Within(parts.day, 1, 31) ||
        !Within(parts.hour, 0, 23) || !Within(parts.minute, 0, 59) || !Within(parts.second, 0, 59) ||
        !Within(parts.millisecond, 0, 999)) {
        throw Unrepresentable();
    }
    const auto date = chrono::year(parts.year) / parts.month / parts.day;
    // Catches days that the month lacks, such as 30 February.
    if (!date.ok()) throw Unrepresentable();
    const TimeSpan sinceEpoch = chrono::sys_days(date).time_since_epoch() + chrono::hours(parts.hour) +
                                chrono::minutes(parts.minute) + chrono::seconds(parts.second) +
                                chrono::milliseconds(parts.millisecond);
    return DateTime(UnixEpochTicks + sinceEpoch.count(), kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    // `Add` checks the count before it multiplies, so a huge one throws and does not overflow.
    return DateTime(UnixEpochTicks, kind).AddMilliseconds(milliseconds);
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + chrono::duration_cast<TimeSpan>(chrono::system_clock::now().time_since_epoch());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scan{.rest = Trim(text)};
    // The order matters: an initializer in braces is evaluated from left to right, so the pieces
    // come off the text as they stand in it.
    Parts parts{.year = scan.Number(4, '-'), .month = scan.Number(2, '-'), .day = scan.Number(2)};
    int64_t extraTicks = 0;
    if (scan.Take('T') || scan.Take(' ')) {
        parts.hour = scan.Number(2, ':');
        parts.minute = scan.Number(2);
        if (scan.Take(':')) parts.second = scan.Number(2);
        if (scan.Take('.')) {
            std::string fraction(scan.Digits(scan.rest.size()));
            // Seven digits are a count of ticks: "5" becomes "5000000", half a second. Digits
            // after the seventh are dropped.
            fraction.resize(7, '0');
            extraTicks = ParseNumber<int64_t>(fraction).value_or(0);
        }
    }
    // The sign is turned round, because a clock ahead of UTC must go back: 12:00+02:00 adds -120
    // minutes and gives 10:00.
    const int64_t towardsUtc = scan.Take('+') ? -1 : scan.Take('-') ? 1 : 0;
    if (towardsUtc != 0) {
        const int32_t hours = scan.Number(2);
        // The colon is optional, so "+0200" reads like "+02:00".
        scan.Take(':');
        extraTicks += towardsUtc * (hours * 60 + scan.Number(2)) * TicksPerMinute;
    }
    const auto kind = towardsUtc != 0 || scan.Take('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    // Anything left over fails too, such as a "Z" after an offset.
    if (scan.failed || !scan.rest.empty()) return std::nullopt;
    // Pieces that scanned well can still name no date, or the offset can push the first or last
    // day out of the range.
    try {
        return FromParts(parts, kind) + TimeSpan(extraTicks);
    } catch (const OutOfRangeError&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto parsed = TryParse(text)) return *parsed;
    throw FormatError("The text is not a valid date and time.");
}

DateTime::Parts DateTime::ToParts() const {
    // Both day counts are cut before they are subtracted, and neither is negative. The last tick
    // of 1969 therefore gives day -1, where cutting the difference would give 0.
    const chrono::year_month_day date{
        chrono::sys_days(chrono::days(m_ticks / TicksPerDay - UnixEpochTicks / TicksPerDay))};
    // At most 86,399,999, which fits. Ticks below a millisecond are lost, so `FromParts` cannot
    // restore them.
    const auto milliseconds = static_cast<int32_t>(m_ticks % TicksPerDay / TicksPerMillisecond);
    return {.year = static_cast<int32_t>(date.year()),
            .month = static_cast<int32_t>(static_cast<unsigned>(date.month())),
            .day = static_cast<int32_t>(static_cast<unsigned>(date.day())),
            .hour = milliseconds / 3'600'000,
            .minute = milliseconds / 60'000 % 60,
            .second = milliseconds / 1000 % 60,
            .millisecond = milliseconds % 1000};
}

DateTime DateTime::Date() const { return DateTime(m_ticks - m_ticks % TicksPerDay, m_kind); }

// Day 0, 0001-01-01, is a Monday, hence the 1. For 1970-01-01 it is 719,163 % 7, which is 4, a
// Thursday.
int32_t DateTime::DayOfWeek() const { return static_cast<int32_t>((m_ticks / TicksPerDay + 1) % 7); }

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    // Near either end of the range the result stops at the limit and does not throw.
    return DateTime(std::clamp<int64_t>(m_ticks + LocalOffsetAt(m_ticks), 0, MaxTicks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the UTC time being sought, so a first lookup gives an estimate and a
    // second corrects it. Say a zone goes from +1 to +2 at 01:00 UTC. Local 01:30 first finds +2,
    // which leads to 23:30 UTC, where the offset is +1, and the answer is 00:30.
    const int64_t offset = LocalOffsetAt(m_ticks - LocalOffsetAt(m_ticks));
    return DateTime(std::clamp<int64_t>(m_ticks - offset, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::AddMilliseconds(int64_t milliseconds) const { return Add(milliseconds, TicksPerMillisecond); }
DateTime DateTime::AddSeconds(int64_t seconds) const { return Add(seconds, TicksPerSecond); }

DateTime DateTime::Add(int64_t count, int64_t ticksEach) const {
    // Dividing the limit keeps the product below from overflowing, and the sum with `m_ticks`
    // still fits in 64 bits. The magnitude is taken because subtraction passes -1.
    const int64_t most = MaxTicks / std::abs(ticksEach);
    if (count < -most || count > most) throw Unrepresentable();
    return DateTime(m_ticks + count * ticksEach, m_kind);
}

std::string DateTime::ToString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point shields the zeros before it: "10:00:00.0000000" is cut to "10:00:00." and then
    // loses the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    if (m_kind != DateTimeKind::Local) return m_kind == DateTimeKind::Utc ? text + 'Z' : text;
    const int64_t minutes = (m_ticks - ToUniversalTime().m_ticks) / TicksPerMinute;
    // The sign is written apart from the hours, so that -30 minutes gives "-00:30" and keeps it.
    return Format("{0}{1}{2:D2}:{3:D2}", text, minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string DateTime::ToString(std::string_view pattern) const {
    constexpr std::string_view letters = "yMdHms";
    const Parts parts = ToParts();
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        const int32_t year = run == "yy" ? parts.year % 100 : parts.year;
        // In the same order as `letters`, whose index picks the value.
        const int32_t values[] = {year, parts.month, parts.day, parts.hour, parts.minute, parts.second};
        if (const size_t index = letters.find(run.front()); index != letters.npos) {
            // The length of the run is the least number of digits: March is "03" for "MM" and "3"
            // for "M".
            text += ToText(values[index], std::string(run.size(), '0'));
        } else if (run.front() == 'f') {
            // Cut, not rounded: 1,299,999 ticks give "129" for "fff". A run longer than seven
            // still gives seven digits.
            text += ToText(m_ticks % TicksPerSecond, "D7").substr(0, run.size());
        } else {
            text += run;
        }
    }
    return text;
}

}  // namespace Core
