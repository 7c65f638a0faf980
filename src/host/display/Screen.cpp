/*
 * Keeps the screen's size and sleep flag in one file-wide state, and draws the scene into a
 * picture on request. No window is needed for that, since the painting goes through
 * `Painter::PaintInto`.
 */
#include "host/display/Screen.h"

#include <algorithm>

#include "host/debug/DebugGui.h"
#include "host/display/Painter.h"
#include "host/graphics/ImageCodec.h"
#include "host/system/DeclaredSetting.h"
#include "host/ui/Canvases.h"

namespace Host::Screen {
namespace {

struct {
    int32_t width = 1080;
    int32_t height = 1920;
    bool neverSleeps = false;
} state;

}  // namespace

int32_t Width() { return state.width; }
int32_t Height() { return state.height; }
Vector2 Size() { return {state.width, state.height}; }

void SetSize(int32_t width, int32_t height) {
    // Both sides are tested before either is stored, so a refused size leaves the old one in
    // place.
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::MaxSize) {
        throw Core::OutOfRangeError(Core::Format("The screen cannot be {0} by {1} pixels.", width, height));
    }
    state.width = width;
    state.height = height;
}

Rect SafeArea() {
    const float bottom = std::clamp(Settings::GetDeclared<float>("screen.insetBottom"), 0.0F, Size().y);
    // The bottom inset is served first: at height 1920, insets of 1900 below and 100 above leave
    // 20 for the top and a height of 0, never a negative one.
    const float top = std::clamp(Settings::GetDeclared<float>("screen.insetTop"), 0.0F, Size().y - bottom);
    return {0, bottom, Size().x, Size().y - bottom - top};
}

bool NeverSleeps() { return state.neverSleeps; }
void SetNeverSleeps(bool neverSleeps) { state.neverSleeps = neverSleeps; }

std::shared_ptr<Texture> Capture() {
    DrawList list;
    Canvases::Update();
    Canvases::Draw(list);
    DebugGui::Draw(list);
    auto picture = std::make_shared<Texture>(Width(), Height(), TextureFormat::RGB24);
    Painter::PaintInto(*picture, list);
    return picture;
}

void SaveCapture(const Core::Path& file) { Core::ReplaceFile(file, EncodePng(*Capture())); }

}  // namespace Host::Screen
