#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Player {

/// Throws one `SettingError` that names every setting that the boot cannot do without and that is missing or
/// malformed, and every value that has not the form declared for it, so that a mistake in a deployment is said at once,
/// and not by a screen that waits. Warns first of each setting that nothing reads, since a typo in an optional one
/// would go unseen. It needs a running engine.
void CheckSettings();

/// The names of the settings that the framework, the sample and the game (in "boot/Settings.json" of its folder
/// "app.resources") declare. "*" stands for any text.
[[nodiscard]] std::span<const std::string> KnownSettings();

/// None for a setting that is read. Otherwise the known name nearest to it, and whether it seems meant for one: close
/// to it, or in a family of the framework's own. A game's own settings are neither.
struct Stranger {
    std::string nearest;
    bool seemsMeant = false;
};
[[nodiscard]] std::optional<Stranger> FindStranger(std::string_view name);

}  // namespace Player
