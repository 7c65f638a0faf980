/*
 * Holds the command line's wishes as plain data, which Options::Parse fills and checks.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/io/File.h"

namespace Player {

extern const char* const Usage;

struct Options {
    /// Throws `UsageError`.
    [[nodiscard]] static Options Parse(std::span<const std::string> words);

    std::vector<std::string> settingsFiles;
    // Keys are not empty, but values may be.
    std::vector<std::pair<std::string, std::string>> settings;
    Core::Path dataFolder;
    int32_t width = 0;
    int32_t height = 0;
    // Empty if not asked for; after Parse, neither negative nor NaN.
    std::optional<float> quitAfter;
    std::optional<Core::Path> screenshot;
    bool headless = false;
};

}  // namespace Player
