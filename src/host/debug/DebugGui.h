#pragma once

#include <cstdint>
#include <string_view>

#include "core/Delegate.h"
#include "host/graphics/DrawList.h"

/// An immediate-mode interface for developers, drawn over everything else. Main thread only.
///
/// Components declare their controls anew in each pass, from `OnDebugGui`; anywhere else a control is an
/// `InvalidOperationError`. A frame has one pass for each pointer event and a last one, which is drawn. Unlike on the
/// canvases, positions are in pixels from the upper-left corner. Controls that are given no place go one below the
/// other, and are told apart by their order within their window.
namespace Host::DebugGui {

inline constexpr int32_t DefaultFontSize = 20;

/// Has `OnDebugGui` called from the next frame on. Until the first call the debug interface costs nothing.
void Start();

/// A bare window over the other controls. Gives its rectangle, which differs from `rect` while it is being dragged.
[[nodiscard]] Rect Window(int32_t id, Rect rect, const Core::Action& content);

/// Last in a window's content: lets it be dragged by whatever part no earlier control takes.
void DragWindow();

/// Puts the controls of `content` side by side.
void Row(const Core::Action& content);

/// Gives the scroll position to keep for the next pass. One beyond the content counts as its end. A size of 0 takes the
/// room that is left.
[[nodiscard]] Vector2 ScrollView(Vector2 scrollPosition, Vector2 size, const Core::Action& content);

/// A dark plate, at a place within its window.
void Box(Rect rect);

/// True in the pass in which it is clicked.
[[nodiscard]] bool Button(std::string_view label, Vector2 size, int32_t fontSize = DefaultFontSize);
[[nodiscard]] bool Button(std::string_view label, Rect rect, int32_t fontSize = DefaultFontSize);

/// Wraps at the edge of its window or scroll view.
void Label(std::string_view text, int32_t fontSize = DefaultFontSize, Color color = Color::White());

/// Gives the value to keep.
[[nodiscard]] float HorizontalSlider(float value, float min, float max, float width);

// For the rest of the host.

/// Adds what the last pass showed.
void Draw(DrawList& list);

/// Whether a window or control of the last pass lies at a point of the screen, counted from the lower-left corner.
[[nodiscard]] bool Covers(Vector2 screenPoint);

}  // namespace Host::DebugGui
