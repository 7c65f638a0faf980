#pragma once

#include <string>
#include <string_view>
#include <vector>

// Everyday operations on UTF-8 text. White space and letter case are those of ASCII, whatever the locale.
namespace Core {

[[nodiscard]] constexpr bool IsSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view left, std::string_view right);

[[nodiscard]] inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Keeps empty pieces, so that an empty text gives one.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Replaces every occurrence. An empty `from` replaces nothing.
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Whether the whole text matches a pattern in which "*" stands for any run of characters and "?" for one.
[[nodiscard]] bool MatchesWildcards(std::string_view text, std::string_view pattern);

/// How many bytes must be inserted, removed or replaced to turn one text into the other. O(length of both) in time,
/// and in space the length of `to`; for telling a near miss of a known name.
[[nodiscard]] size_t EditDistance(std::string_view from, std::string_view to);

}  // namespace Core
