#pragma once

namespace Player {

/// Throws a `SettingError` for the first setting that the boot cannot do without and that is missing or malformed, so
/// that a mistake in a deployment is one line at once, and not a screen that waits. It needs a running engine.
void CheckSettings();

}  // namespace Player
