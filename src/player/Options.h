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
    /// Throws `ArgumentError`, which never shows the value of a setting.
    [[nodiscard]] static Options Parse(std::span<const std::string> words);

    std::vector<Core::Path> settingsFiles;
    std::vector<std::pair<std::string, std::string>> settings;
    Core::Path dataFolder = "velko-data";
    int32_t width = 540;
    int32_t height = 960;
    std::optional<float> quitAfter;
    std::optional<Core::Path> screenshot;
    bool headless = false;
    bool help = false;
};

}  // namespace Player
