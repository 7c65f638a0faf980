#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

/// Two to four numbers with dots between them. One that is absent is lower than any: 1.2 comes before 1.2.0.
struct AppVersion {
    /// None for anything else. White space around it, and a byte-order mark, do not count.
    [[nodiscard]] static std::optional<AppVersion> Parse(std::string_view text);
    [[nodiscard]] std::string ToString() const;

    auto operator<=>(const AppVersion&) const = default;

    std::vector<int32_t> numbers;
};

/// What the file "VersionNew" says: a version, and optionally "," and "1" to force the update.
struct NewestVersion {
    [[nodiscard]] static std::optional<NewestVersion> Parse(std::string_view text);

    AppVersion version;
    bool isForced = false;
};

}  // namespace Framework
