#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/DateTime.h"

/// Time stamps are milliseconds since 1970-01-01, on the clock that the date is on.
namespace Velko::DataUtile {

[[nodiscard]] inline int64_t GetTimestamp(const Core::DateTime& date) { return date.UnixMilliseconds(); }
[[nodiscard]] inline int64_t GetTimestamp(int64_t ticks) { return GetTimestamp(Core::DateTime(ticks)); }

[[nodiscard]] inline Core::DateTime NewDate(int64_t milliseconds) {
    return Core::DateTime::FromUnixMilliseconds(milliseconds, Core::DateTimeKind::Unspecified);
}

/// 32 lower-case hexadecimal digits.
[[nodiscard]] std::string GetMD5(std::string_view text);

}  // namespace Velko::DataUtile
