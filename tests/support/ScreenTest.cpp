/*
 * Makes one-coloured PNG files for tests, and compares and prints colours and rectangles in their
 * failure messages.
 */
#include "support/ScreenTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "host/graphics/ImageCodec.h"

using Host::Color32;

namespace {

// Compares channel by channel, alpha included, and takes a difference of up to 3: 128 matches 131
// but not 132.
MATCHER_P(IsNear, wanted, "") {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= 3;
}

}  // namespace

std::string SolidPng(int32_t width, int32_t height, std::string_view color) {
    Host::Texture texture(width, height);
    std::ranges::fill(texture.Pixels(), Color32::Parse(color));
    return std::string(Core::AsText(Host::EncodePng(texture)));
}

testing::Matcher<Color32> IsColor(std::string_view color) { return IsNear(Color32::Parse(color)); }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color32.
void Host::PrintTo(const Color32& color, std::ostream* stream) {
    *stream << '#' << Core::ToHex(std::array{color.r, color.g, color.b, color.a});
}

void Host::PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << Core::Format("({0}, {1}, {2}, {3})", rect.x, rect.y, rect.width, rect.height);
}
