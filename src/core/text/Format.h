#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/Enum.h"
#include "core/Error.h"
#include "core/text/Unicode.h"

namespace Core {

/// One value on its way into a text. Numbers stay numbers, so that a placeholder can say how to write them.
///
/// A bool is "True" or "False", an enumerator its name, a failure its full text, an object its `ToString`. An optional
/// or a pointer is what it holds, and empty text when it holds nothing.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_value = value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            m_value = std::string(1, value);
        } else if constexpr (std::is_same_v<T, char16_t>) {
            m_value = ToUtf8({&value, 1});
        } else if constexpr (std::is_integral_v<T>) {
            m_value = static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value);
            m_bits = sizeof(T) * 8;
        } else if constexpr (std::is_floating_point_v<T>) {
            m_value = value;
        } else if constexpr (std::is_enum_v<T>) {
            m_value = EnumName(value);
        } else if constexpr (std::is_convertible_v<T, const char*>) {
            if (const char* text = value) m_value = text;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            m_value = std::string(std::string_view(value));
        } else if constexpr (std::derived_from<T, std::exception>) {
            m_value = Describe(value);
        } else if constexpr (requires { value.ToFormatArgument(); }) {
            *this = value.ToFormatArgument();
        } else if constexpr (requires { value.ToString(); }) {
            m_value = std::string(value.ToString());
        } else if constexpr (requires { value.native(); }) {
            m_value = value.native();
        } else {
            if (value) *this = FormatArgument(*value);
        }
    }

    /// A number takes the styles "D", "X", "F", "N" and "P", each with an optional digit count, or a picture such as
    /// "00", "0.##" or "#,##0.0%"; halves round away from zero. Without a style, a float has the shortest text that
    /// reads back as the same value. Text ignores the style.
    [[nodiscard]] std::string ToString(std::string_view style = {}) const;

private:
    std::variant<std::string, int64_t, uint64_t, float, double> m_value;
    size_t m_bits = 64;
};

[[nodiscard]] std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders "{0}", "{1:0.00}" and "{2,-8}" (padded to a width), whatever the locale; "{{" and "}}" are
/// braces. Throws `FormatError` for a malformed pattern or a missing argument.
template <class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// What `Format` writes for one value.
template <class T>
[[nodiscard]] std::string ToText(const T& value, std::string_view style = {}) {
    return FormatArgument(value).ToString(style);
}

}  // namespace Core
