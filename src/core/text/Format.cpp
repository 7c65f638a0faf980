#include "core/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/text/Parse.h"

namespace Core {
namespace {

/// A number as 0.DIGITS times ten to the power of `point`.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    template <class T>
    explicit Decimal(T value) {
        char buffer[32];
        std::string_view text;
        if constexpr (std::is_integral_v<T>) {
            text = {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
        } else {
            text = {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};
        }
        negative = value < 0;
        if (text.starts_with('-')) text.remove_prefix(1);
        const size_t exponent = text.find('e');
        digits = Replace(text.substr(0, exponent), ".", "");
        point = exponent == text.npos ? static_cast<int>(digits.size())
                                      : ParseNumber<int>(text.substr(exponent + 1)).value_or(0) + 1;
    }

    [[nodiscard]] int Length() const { return static_cast<int>(digits.size()); }
    [[nodiscard]] char Digit(int index) const {
        return index >= 0 && index < Length() ? digits[static_cast<size_t>(index)] : '0';
    }

    void RoundTo(int decimals) {
        const bool up = Digit(point + decimals) >= '5';
        digits.resize(static_cast<size_t>(std::clamp(point + decimals, 0, Length())));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Picture {
    size_t leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Draw(Decimal number, const Picture& picture) {
    if (Contains(picture.suffix, "%")) number.point += 2;
    number.RoundTo(picture.mostDecimals);

    std::string whole;
    for (int i = 0; i < number.point; ++i) whole += number.Digit(i);
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < picture.leastWhole) whole.insert(0, picture.leastWhole - whole.size(), '0');
    for (size_t end = whole.size(); picture.grouped && end > 3; end -= 3) whole.insert(end - 3, ",");

    std::string fraction;
    for (int i = 0; i < picture.mostDecimals; ++i) fraction += number.Digit(number.point + i);
    while (std::ssize(fraction) > picture.leastDecimals && fraction.ends_with('0')) fraction.pop_back();

    const bool minus = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", minus ? "-" : "", picture.prefix, whole, fraction.empty() ? "" : ".", fraction,
                       picture.suffix);
}

Picture ReadPicture(std::string_view style) {
    const size_t first = style.find_first_of("0#.");
    if (first == style.npos) throw FormatError(fmt::format("\"{}\" is not a number format.", style));
    const size_t end = style.find_last_of("0#.") + 1;
    const std::string_view body = style.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.leastWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .mostDecimals = static_cast<int>(fraction.size()),
            .grouped = Contains(whole, ","),
            .prefix = style.substr(0, first),
            .suffix = style.substr(end)};
}

template <class T>
std::string Shortest(T value) {
    const Decimal number(value);
    const int exponent = number.point - 1;
    const int mostWhole = std::max(number.Length(), std::is_same_v<T, float> ? 7 : 15);
    if (std::is_integral_v<T> || (exponent >= -4 && exponent < mostWhole)) {
        return Draw(number, {.mostDecimals = std::max(0, number.Length() - number.point)});
    }
    return fmt::format("{}{}{}{}E{:+03}", number.negative ? "-" : "", number.digits[0], number.Length() > 1 ? "." : "",
                       number.digits.substr(1), exponent);
}

template <class T>
std::string Styled(T value, std::string_view style, size_t bits) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    }
    if (style.empty() || style == "G" || style == "R") return Shortest(value);

    const auto count = ParseNumber<uint8_t>(style.substr(1));
    const char letter = count || style.size() == 1 ? ToUpper(style)[0] : '\0';
    if constexpr (std::is_integral_v<T>) {
        if (letter == 'D') return Draw(Decimal(value), {.leastWhole = std::max<size_t>(1, count.value_or(1))});
        if (letter == 'X') {
            const auto hex =
                fmt::format("{:0{}x}", static_cast<uint64_t>(value) & ~0ULL >> (64 - bits), count.value_or(1));
            return style[0] == 'X' ? ToUpper(hex) : hex;
        }
    }
    if (letter != 'F' && letter != 'N' && letter != 'P') return Draw(Decimal(value), ReadPicture(style));
    return Draw(Decimal(value), {.leastDecimals = count.value_or(2),
                                 .mostDecimals = count.value_or(2),
                                 .grouped = letter != 'F',
                                 .suffix = letter == 'P' ? " %" : ""});
}

FormatError MalformedPattern() { return FormatError("Input string was not in a correct format."); }

/// Fills what stands between the braces: index, then optionally "," and a width, then optionally ":" and a style.
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view style = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const size_t comma = head.find(',');
    const auto index = ParseNumber<size_t>(head.substr(0, comma));
    const auto width = ParseNumber<int16_t>(comma == head.npos ? "0" : head.substr(comma + 1));
    if (!index || !width) throw MalformedPattern();
    if (*index >= arguments.size()) throw FormatError(fmt::format("The format has no argument for {{{}}}.", *index));

    std::string text = arguments[*index].ToString(style);
    const auto wanted = static_cast<size_t>(std::abs(*width));
    return text.insert(*width < 0 ? text.size() : 0, wanted - std::min(wanted, Utf16Length(text)), ' ');
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                return Styled(value, style, m_bits);
            }
        },
        m_value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t brace = 0; (brace = pattern.find_first_of("{}")) != pattern.npos;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const size_t end = pattern.find('}');
        if (end == 0 || end == pattern.npos) throw MalformedPattern();
        text += Fill(pattern.substr(1, end - 1), arguments);
        pattern.remove_prefix(end + 1);
    }
    return text.append(pattern);
}

}  // namespace Core
