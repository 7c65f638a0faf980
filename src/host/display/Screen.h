#pragma once

#include <cstdint>
#include <memory>

#include "core/io/File.h"
#include "host/graphics/Texture.h"

/// What the app is shown on, with or without a `Window`. Points on it are in pixels from the lower-left corner.
/// Main thread only.
namespace Host::Screen {

/// 1080 by 1920 until it is set.
[[nodiscard]] int32_t Width();
[[nodiscard]] int32_t Height();
[[nodiscard]] Vector2 Size();

/// For a headless run; a window does this itself. A side below 1 or above `Texture::MaxSize` is an `OutOfRangeError`.
void SetSize(int32_t width, int32_t height);

/// The part that no notch or system bar covers. The settings "screen.insetTop" and "screen.insetBottom" stand in for
/// those, in pixels.
[[nodiscard]] Rect SafeArea();

/// Whether the display is kept from going to sleep.
[[nodiscard]] bool NeverSleeps();
void SetNeverSleeps(bool neverSleeps);

/// Draws the scene as it stands now. Without a window, this is the only time that anything is drawn.
[[nodiscard]] std::shared_ptr<Texture> Capture();

/// The same into a PNG file.
void SaveCapture(const Core::Path& file);

}  // namespace Host::Screen
