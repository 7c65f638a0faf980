#pragma once

#include <memory>
#include <string>

#include "core/Ref.h"
#include "host/Engine.h"
#include "host/display/Painter.h"

struct SDL_Window;
union SDL_Event;

namespace Host {

struct WindowOptions {
    std::string title = "Velko";
    int32_t width = 540;
    int32_t height = 960;
};

/// Shows the screen in a window that can be resized, for as long as it lives. Without one the host is headless.
///
/// Each frame takes in its input and draws into it, in step with the display where that is possible. The screen has its
/// size, closing it asks the app to quit, and its focus and minimising reach the engine. A process has one at a time.
class Window final : public Core::Tracked {
public:
    /// Throws `NotSupportedError` when there is no display. The engine must outlive it.
    Window(Engine& engine, const WindowOptions& options);
    ~Window() override;

    /// Draws once more, and reads that back from the window's own renderer.
    [[nodiscard]] std::shared_ptr<Texture> ReadBack();

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
    };

    void Poll();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(uint8_t kind);
    [[nodiscard]] Vector2 ToScreen(int32_t x, int32_t y) const;
    void FitScreen() const;
    void Paint();
    void Present();

    Engine& m_engine;
    std::unique_ptr<SDL_Window, Closer> m_window;
    Painter m_painter;
    DrawList m_list;
};

}  // namespace Host
