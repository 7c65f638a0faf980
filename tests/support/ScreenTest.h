#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "host/display/Screen.h"
#include "host/ui/Canvases.h"
#include "host/ui/Interaction.h"

#include "support/HostTest.h"

/// The player's hands and eyes, for any fixture that derives from `HostTest`: input goes through the host's own queue,
/// and pixels come from a drawn frame. Each action runs one frame.
template <std::derived_from<HostTest> Base>
class WithScreen : public Base {
protected:
    using Object = Host::Ref<Host::SceneObject>;
    using PointerAction = Host::PointerInput::Action;

    /// A quarter of the design's size each way, so that pictures are quick.
    WithScreen() { Host::Screen::SetSize(270, 480); }

    /// An overlay of 1080 units across that takes pointers.
    static Object SpawnCanvas() {
        return Base::Spawn(R"({"name": "Canvas",
                               "components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}}})");
    }

    void Point(PointerAction action, Host::Vector2 position, int32_t pointerId = Host::PointerInput::Mouse) {
        Host::Input::Inject(Host::PointerInput{action, position, pointerId});
        this->RunFrame();
    }

    /// At the middle of the object, whatever lies on top there.
    void Click(Object object, std::chrono::nanoseconds after = Base::FrameLength) {
        Host::Input::InjectClick(Host::Interaction::ScreenPointOf(object));
        this->RunFrame(after);
    }

    void Type(std::string text) {
        Host::Input::Inject(Host::TextInput{std::move(text)});
        this->RunFrame();
    }

    void PressKey(Host::Key key) {
        Host::Input::InjectKeyPress(key);
        this->RunFrame();
    }

    /// What is drawn at a point of the screen, or at the middle of an object.
    [[nodiscard]] static Host::Color32 PixelAt(Host::Vector2 point) {
        return Host::Screen::Capture()->GetPixel(static_cast<int32_t>(point.x), static_cast<int32_t>(point.y));
    }
    [[nodiscard]] static Host::Color32 PixelAt(Object object) {
        Host::Canvases::Update();
        return PixelAt(Host::Interaction::ScreenPointOf(object));
    }

    /// Saves the screen as NAME.png in the folder that the environment names as VELKO_PICTURES, if it names one.
    static void KeepPicture(const std::string& name) {
        if (const char* pictures = std::getenv("VELKO_PICTURES")) {
            Host::Screen::SaveCapture(Core::Path(pictures) / (name + ".png"));
        }
    }
};

using ScreenTest = WithScreen<HostTest>;

/// A PNG file of one colour.
[[nodiscard]] std::string SolidPng(int32_t width, int32_t height, std::string_view color);

/// Matches a `Color32` that is within rounding of "#RRGGBB" or "#RRGGBBAA".
[[nodiscard]] testing::Matcher<Host::Color32> IsColor(std::string_view color);

namespace Host {

void PrintTo(const Color32& color, std::ostream* stream);
void PrintTo(const Rect& rect, std::ostream* stream);

}  // namespace Host
