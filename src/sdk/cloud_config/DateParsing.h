#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/DateTime.h"

/// Reads dates in English, on the Gregorian calendar. A year of two digits lies from 1950 to 2049. For any thread.
namespace VelkoSDK::CloudConfig::DateParsing {

enum class FirstNumber : bool { Month, Day };

/// ISO 8601, or a date and a time in any usual spelling: "3/5/2024 2:10 PM", "Tue, 5 Mar 2024 14:10:00 GMT".
/// A year may always come first. With a zone the result is UTC.
[[nodiscard]] std::optional<Core::DateTime> General(std::string_view text, FirstNumber first);

/// The whole text must match: runs of y, M, d, H, h, m, s and t are fields, and single quotes are skipped.
[[nodiscard]] std::optional<Core::DateTime> Exact(std::string_view text, std::string_view pattern);

/// How the cultures of the world write a date with its time, in the order to try.
[[nodiscard]] std::span<const std::string_view> CulturePatterns();

}  // namespace VelkoSDK::CloudConfig::DateParsing
