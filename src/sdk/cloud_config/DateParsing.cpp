/*
 * Turns text into dates in two ways. The strict way walks a pattern and the text side by side, run
 * by run, and fails at the first difference. The free way splits the text into words, numbers, a
 * time and an offset, and decides what the bare numbers mean once the text is used up. Both
 * collect their parts in a `Reading`, whose conversion settles AM and PM and rejects impossible
 * dates. Failures inside travel as exceptions and leave as an empty optional.
 */
#include "sdk/cloud_config/DateParsing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text/Parse.h"

namespace VelkoSDK::CloudConfig::DateParsing {
namespace {

using Core::DateTime;

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The order matters, as a name's position plus one is the month's number.
constexpr std::array Months{"january", "february", "march",     "april",   "may",      "june",
                            "july",    "august",   "september", "october", "november", "december"};
constexpr std::array Weekdays{"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

// Several patterns can fit one text, and callers that stop at the first match depend on this
// order. "3/5/2024 14:10:00" fits "d/M/yyyy H:mm:ss" and becomes 3 May. "3/25/2024 2:10:00 PM"
// fails with the day first, as there is no month 25, and reaches "M/d/yyyy h:mm:ss tt".
constexpr std::string_view Patterns[] = {
    "d.M.yyyy 'г.' H:mm:ss",  "d/M/yyyy H:mm:ss",      "yyyy/M/d tt hh:mm:ss",  "dd.MM.yyyy H:mm:ss",
    "dd-MM-yyyy HH:mm:ss",    "dd.MM.yyyy HH:mm:ss",   "d/M/yyyy h:mm:ss tt",   "M/d/yyyy h:mm:ss tt",
    "d.M.yyyy H.mm.ss",       "dd/MM/yyyy HH:mm:ss",   "yyyy. MM. dd. H:mm:ss", "d.M.yyyy HH:mm:ss",
    "yyyy/MM/dd H:mm:ss",     "yyyy-MM-dd tt h:mm:ss", "d-M-yyyy HH:mm:ss",     "dd.MM.yyyy HH.mm.ss",
    "d.M.yyyy. H:mm:ss",      "yyyy-MM-dd HH:mm:ss",   "d.MM.yyyy HH:mm:ss",    "dd/MM/yyyy h:mm:ss tt",
    "dd/MM/yyyy HH.mm.ss",    "dd.MM.yy HH:mm:ss",     "d. MM. yyyy HH:mm:ss",  "dd.MM.yyyy H:mm.ss",
    "dd/MM/yyyy hh:mm:ss tt", "yyyy/MM/dd HH:mm:ss",   "d.M.yyyy H:mm:ss",      "dd.M.yyyy HH:mm:ss",
    "yyyy-MM-dd h:mm:ss tt",  "d/MM/yyyy h:mm:ss tt",  "d-MMM yy HH:mm:ss",     "dd.MM.yy 'ý.' HH:mm:ss",
    "dd-MM-yy HH.mm.ss",      "dd-MM-yy HH:mm:ss",     "dd-MM-yyyy tt h:mm:ss", "yyyy/M/d HH:mm:ss",
    "dd/MM/yy HH:mm:ss",      "yyyy-MM-dd tt h.mm.ss", "d/M/yyyy HH:mm:ss",     "yyyy/M/d tt h:mm:ss",
    "yyyy-M-d H:mm:ss",       "yyyy/M/d H:mm:ss",      "d/MM/yyyy H:mm:ss",     "d/M/yy h:mm:ss tt",
    "d. M. yyyy HH:mm:ss",    "dd-MM-yy h.mm.ss tt",   "d-M-yyyy h:mm:ss tt",   "dd/MM/yyyy H:mm:ss",
    "d/M/yyyy tt h:mm:ss",    "dd.MM.yyyy. HH:mm:ss",  "dd-MM-yyyy H:mm:ss",    "MM/dd/yyyy h:mm:ss tt",
    "d.M.yyyy. HH:mm:ss",     "yyyy/MM/dd h:mm:ss tt", "d.M.yyyy. HH.mm.ss",    "dd.MM.yyyy. H:mm:ss",
    "MM/dd/yyyy HH:mm:ss"};

[[noreturn]] void Refuse() { throw Core::FormatError("The text is no date."); }

/// Takes the leading characters that are in the set off the text.
std::string_view TakeRun(std::string_view& text, std::string_view set, size_t most = std::string_view::npos) {
    // When the whole text is in the set, the search gives `npos`, and `substr` cuts that down to
    // the text's length.
    const std::string_view run = text.substr(0, std::min(text.find_first_not_of(set), most));
    text.remove_prefix(run.size());
    return run;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Counted from 1, by the whole name or its first three letters; 0 for any other word.
int32_t IndexOfName(std::span<const char* const> names, std::string_view word) {
    const std::string lower = Core::ToLower(word);
    // Other abbreviations are not found: "Sep" gives 9, but "Sept" gives 0.
    const auto found =
        std::ranges::find_if(names, [&](std::string_view name) { return lower == name || lower == name.substr(0, 3); });
    return found == names.end() ? 0 : static_cast<int32_t>(found - names.begin()) + 1;
}

// Goes by the digits written, not by the value: "49" is 2049 and "50" is 1950, while "0049" stays
// the year 49.
int32_t FullYear(int32_t year, size_t digits) { return digits > 2 ? year : year + (year < 50 ? 2000 : 1900); }

/// The parts of a date, as far as they have been read.
struct Reading : DateTime::Parts {
    /// Takes "AM" or "PM", and tells whether the word was one.
    bool SetHalfOfDay(std::string_view word) {
        if (!Core::EqualsIgnoreCase(word, "am") && !Core::EqualsIgnoreCase(word, "pm")) return false;
        afternoon = Core::EqualsIgnoreCase(word, "pm");
        return true;
    }

    /// Throws `OutOfRangeError` when there is no such moment.
    [[nodiscard]] DateTime ToDate(Core::DateTimeKind kind = Core::DateTimeKind::Unspecified) const {
        Parts parts = *this;
        // Twelve counts as zero before the half day is added: 12 AM gives 0, 12 PM gives 12 and 2
        // PM gives 14. An hour above 12 is kept with PM, so "14:10 PM" is 14:10, and refused with
        // AM.
        if (afternoon && hour <= 12) parts.hour = hour % 12 + (*afternoon ? 12 : 0);
        if (afternoon && hour > 12 && !*afternoon) Refuse();
        return DateTime::FromParts(parts, kind);
    }

    std::optional<bool> afternoon;
};

/// Reads the field that a run of one letter stands for in a pattern.
bool ReadField(std::string_view field, std::string_view& text, Reading& reading) {
    if (field == "tt") return reading.SetHalfOfDay(TakeRun(text, Letters, 2));
    if (field == "MMM") return (reading.month = IndexOfName(Months, TakeRun(text, Letters, 3))) != 0;

    // A field of one letter takes one or two digits. Longer ones take exactly their own length,
    // since the last line refuses fewer: "d" reads "5" or "15", "dd" needs "05", and "yyyy" needs
    // four digits.
    const std::string_view digits = TakeRun(text, Digits, std::max<size_t>(field.size(), 2));
    const int32_t number = Core::ParseNumber<int32_t>(digits).value_or(0);
    switch (field.front()) {
        case 'y': reading.year = FullYear(number, field.size()); break;
        case 'M': reading.month = number; break;
        case 'd': reading.day = number; break;
        case 'm': reading.minute = number; break;
        case 's': reading.second = number; break;
        default: reading.hour = number;
    }
    // No digits at all fails here too, so the 0 put in for them above never counts. Apart from the
    // 12-hour limit, ranges are left to `ToDate`.
    return digits.size() >= field.size() && (field.front() != 'h' || number <= 12);
}

/// Reads a date without a pattern: its numbers, names, time and zone, wherever they stand.
class FreeReader {
public:
    explicit FreeReader(std::string_view text) : m_text(text) {}

    DateTime Read(FirstNumber first) {
        for (TakeRun(m_text, Separators); !m_text.empty(); TakeRun(m_text, Separators)) {
            // A number is an hour only when a colon follows it directly; otherwise it waits in
            // `m_numbers` until the end, because its meaning depends on how many others there are.
            if (const std::string_view word = TakeRun(m_text, Letters); !word.empty()) {
                ReadWord(word);
            } else if (const Number number = ReadNumber(4); Take(m_text, ":")) {
                ReadTime(number.value);
            } else {
                m_numbers.push_back(number);
            }
            // This must run before the loop skips separators again, as "-" is one of them and the
            // sign of an offset would be lost. It is repeated after each later item, so that the
            // offset in "2:10 PM +8" is found behind the "PM".
            if (m_hasTime) ReadOffset();
        }
        PlaceNumbers(first);
        // The offset is taken away to reach UTC: 10:00 at +08:00 becomes 02:00.
        return m_offsetSeconds ? m_reading.ToDate(Core::DateTimeKind::Utc).AddSeconds(-*m_offsetSeconds)
                               : m_reading.ToDate();
    }

private:
    static constexpr std::string_view Separators = " \t\r\n,/-.";

    struct Number {
        [[nodiscard]] bool IsYear() const { return digits > 2; }

        int32_t value;
        size_t digits;
    };

    Number ReadNumber(size_t mostDigits) {
        const std::string_view digits = TakeRun(m_text, Digits);
        // Also stops the reader at characters it does not know, such as a bracket, because they
        // yield no digits.
        if (digits.empty() || digits.size() > mostDigits) Refuse();
        return {Core::ParseNumber<int32_t>(digits).value_or(0), digits.size()};
    }

    void ReadWord(std::string_view word) {
        // A second month name falls through to the refusal below. Zone words and "T" count in
        // capitals only, and a weekday is accepted without being compared with the date.
        if (const int32_t month = IndexOfName(Months, word); month != 0 && m_namedMonth == 0) {
            m_namedMonth = month;
        } else if (word == "Z" || word == "GMT" || word == "UTC") {
            m_offsetSeconds = 0;
        } else if (word != "T" && IndexOfName(Weekdays, word) == 0 && !m_reading.SetHalfOfDay(word)) {
            Refuse();
        }
    }

    void ReadTime(int32_t hour) {
        // A second time in the same text is refused.
        if (std::exchange(m_hasTime, true)) Refuse();
        m_reading.hour = hour;
        m_reading.minute = ReadNumber(2).value;
        const bool hasSeconds = Take(m_text, ":");
        if (hasSeconds) m_reading.second = ReadNumber(2).value;
        if (!Take(m_text, ".")) return;
        if (!hasSeconds)
            Refuse();  // A fraction of a minute is no time of the general reading: "H:mm.ss" is a pattern's.
        std::string fraction(TakeRun(m_text, Digits));
        // Pads or cuts to milliseconds without rounding: "5" becomes 500, and "1239" becomes 123.
        fraction.resize(3, '0');
        m_reading.millisecond = Core::ParseNumber<int32_t>(fraction).value_or(0);
    }

    /// "+8", "-0530" or "+08:00", as the end of the text.
    void ReadOffset() {
        TakeRun(m_text, " ");
        if (!m_text.starts_with('+') && !m_text.starts_with('-')) return;
        // A sign opens an offset only if nothing but digits, colons and spaces follows. After
        // exactly one date number it is left as a separator, so "14:10 3-5" keeps its 5 as the
        // second part of the date.
        if (m_text.find_first_not_of("0123456789: ", 1) != m_text.npos || m_numbers.size() == 1) return;
        const int32_t sign = TakeRun(m_text, "+-", 1) == "-" ? -1 : 1;
        const Number number = ReadNumber(4);
        // Three or four digits hold hours and minutes together: "-0530" splits into 5 and 30, and
        // gives -19800 seconds.
        const int32_t hours = number.digits > 2 ? number.value / 100 : number.value;
        const int32_t minutes = number.digits > 2 ? number.value % 100 : Take(m_text, ":") ? ReadNumber(2).value : 0;
        if (hours > 14 || minutes > 59) Refuse();
        m_offsetSeconds = sign * (hours * 60 + minutes) * 60;
    }

    /// What the text leaves out is this year, the first of the month, or for a time alone today.
    void PlaceNumbers(FirstNumber first) {
        const DateTime::Parts today = DateTime::Now().ToParts();
        // How many numbers make a full date: day and year beside a named month, otherwise all
        // three. One fewer is allowed, and the check below also ensures that `front` and `back`
        // have something to return.
        const size_t wanted = m_namedMonth != 0 ? 2 : 3;
        m_reading.year = today.year;
        if (m_numbers.empty() && m_namedMonth == 0 && m_hasTime) {
            m_reading.month = today.month;
            m_reading.day = today.day;
            return;
        }
        if (m_numbers.size() > wanted || m_numbers.size() < wanted - 1) Refuse();

        const bool yearFirst = m_numbers.front().IsYear();
        // The year is taken out first, if an end has more than two digits or the count is full.
        // "3/5" has neither and keeps this year; "3/2024" leaves only the month, and the day
        // becomes 1.
        if (yearFirst || m_numbers.back().IsYear() || m_numbers.size() == wanted) {
            const auto year = yearFirst ? m_numbers.begin() : m_numbers.end() - 1;
            m_reading.year = FullYear(year->value, year->digits);
            m_numbers.erase(year);
        }
        if (m_namedMonth != 0) {
            // From here on the list is month, then day. "5 Mar 24" had its 24 removed as the year,
            // and 3 goes in front of the 5. After a leading year the month comes next whatever
            // `first` says, so nothing is reversed.
            m_numbers.insert(m_numbers.begin(), {m_namedMonth, 2});
        } else if (first == FirstNumber::Day && !yearFirst) {
            std::ranges::reverse(m_numbers);
        }
        m_reading.month = m_numbers.front().value;
        m_reading.day = m_numbers.size() > 1 ? m_numbers.back().value : 1;
    }

    std::string_view m_text;
    Reading m_reading;
    std::vector<Number> m_numbers;
    int32_t m_namedMonth = 0;
    bool m_hasTime = false;
    std::optional<int64_t> m_offsetSeconds;
};

std::optional<DateTime> UnlessRefused(const auto& read) {
    try {
        return read();
    } catch (const Core::Error&) {
        return std::nullopt;
    }
}

}  // namespace

std::span<const std::string_view> CulturePatterns() { return Patterns; }

std::optional<DateTime> Exact(std::string_view text, std::string_view pattern) {
    Reading reading;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern, pattern.substr(0, 1));
        // Only the quote itself is skipped. What stands between quotes is matched like the rest of
        // the pattern, so a field letter there would still be read as a field.
        if (run.front() == '\'') continue;
        const bool matches =
            Core::Contains("yMdHhmst", run.substr(0, 1)) ? ReadField(run, text, reading) : Take(text, run);
        if (!matches) return std::nullopt;
    }
    // Leftover text is a mismatch, which keeps a pattern without "tt" from accepting a text that
    // ends in "PM".
    return text.empty() ? UnlessRefused([&] { return reading.ToDate(); }) : std::nullopt;
}

std::optional<DateTime> General(std::string_view text, FirstNumber first) {
    // ISO 8601 goes first, so `first` has no say over such a text.
    if (const auto iso = DateTime::TryParse(text)) return iso;
    return UnlessRefused([&] { return FreeReader(text).Read(first); });
}

}  // namespace VelkoSDK::CloudConfig::DateParsing
