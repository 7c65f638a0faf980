#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/text/Text.h"

namespace Core {

/// Reads a decimal number, whatever the locale. White space around it and one sign are allowed; anything else, or a
/// value that `T` cannot hold, gives none.
template <class T>
    requires std::is_arithmetic_v<T>
[[nodiscard]] std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Reads hexadecimal digits of either case, and nothing else.
[[nodiscard]] inline std::optional<uint64_t> ParseHex(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Reads "true" or "false" in any letter case, with white space around it.
[[nodiscard]] inline std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace Core
