/*
 * Connects an SDL window to the engine: events become input, focus and pause changes, and draw
 * lists become frames. The constructor opens the window, sizes the screen to it and then hooks
 * `Poll` to the input's polling and `Present` to the draw phase. `Poll` hands each waiting event
 * to `Handle`, which injects input in screen pixels from the lower-left corner. The screen's size
 * follows the window's pixels, and the pointer conversions rely on that.
 */
#include "host/display/Window.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "host/debug/DebugGui.h"
#include "host/display/Screen.h"
#include "host/input/Input.h"
#include "host/loop/FrameLoop.h"
#include "host/system/Application.h"
#include "host/ui/Canvases.h"

namespace Host {
namespace {

using Action = PointerInput::Action;

SDL_Window* Open(const WindowOptions& options) {
    // Otherwise SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this, SDL would also report a touch as mouse events, and one tap would be injected
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_Window* window =
        started ? SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
                : nullptr;
    if (window) return window;
    // The message is copied before the subsystem is shut down, since further SDL calls may replace
    // it. With no window there is no `Closer` to run, so the shutdown is done here.
    const std::string reason = SDL_GetError();
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Core::NotSupportedError(Core::Format("No window can be opened: {0}", reason));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_KP_ENTER:
        case SDLK_RETURN: return Key::Return;
        case SDLK_AC_BACK:
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

void InjectKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (const auto key = KeyOf(event.keysym.sym)) Input::Inject(KeyInput{*key, down});
    // Holding the key repeats the key-down event, so the paste repeats too. The text belongs to
    // the caller and must be released with `SDL_free`.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::Inject(TextInput{pasted.get()});
    }
}

void InjectButton(const SDL_MouseButtonEvent& event, Vector2 position) {
    // SDL numbers left, middle and right as 1, 2 and 3; the extra side buttons come after them and
    // are dropped.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    Input::Inject(
        PointerInput{event.state == SDL_PRESSED ? Action::Down : Action::Up, position, PointerInput::Mouse, button});
}

void InjectFinger(Action action, const SDL_TouchFingerEvent& event) {
    // SDL's finger ids have 64 bits. The low 31 are kept, so the result is never negative: an id
    // of -1 becomes 2147483647.
    const auto finger = static_cast<int32_t>(event.fingerId & INT32_MAX);
    // SDL gives fingers as fractions of the window from its top, so 0.25 on a screen 1920 high
    // becomes 0.75 * 1920 = 1440.
    Input::Inject(PointerInput{action, Vector2(event.x, 1 - event.y) * Screen::Size(), finger});
}

}  // namespace

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The renderer is made from the window, so `m_window` must be declared before `m_painter`: members
// are initialised in the order of their declaration.
Window::Window(Engine& engine, const WindowOptions& options)
    : m_engine(engine),
      m_window(Open(options)),
      m_painter(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_PRESENTVSYNC)) {
    FitScreen();
    Application::OpeningURL().Add(Core::Bind(this, [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            Core::Console::Warning(Core::Format("It could not be opened: {0}", SDL_GetError()));
    }));
    Input::Polling().Add(Core::Bind(this, &Window::Poll));
    FrameLoop::Append<Phase::Draw, Window>(Core::Bind(this, &Window::Present));
}

Window::~Window() { Expire(); }

void Window::Poll() {
    // Set anew at each poll, so a change of the flag takes effect at the next one.
    Screen::NeverSleeps() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION:
            return Input::Inject(PointerInput{Action::Move, ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return InjectButton(event.button, ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return Input::Inject(ScrollInput{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return InjectFinger(Action::Down, event.tfinger);
        case SDL_FINGERMOTION: return InjectFinger(Action::Move, event.tfinger);
        case SDL_FINGERUP: return InjectFinger(Action::Up, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return InjectKey(event.key);
        case SDL_TEXTINPUT: return Input::Inject(TextInput{event.text.text});
        default: return;
    }
}

void Window::HandleWindowEvent(uint8_t kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_CLOSE: return Application::Quit();
        // SDL sends this for a resize by the user and for one by a call alike.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return m_engine.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return m_engine.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return m_engine.SetPaused(true);
        // A minimised window may come back maximised rather than restored, so either one ends the
        // pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return m_engine.SetPaused(false);
        default: return;
    }
}

Vector2 Window::ToScreen(int32_t x, int32_t y) const {
    // On a dense display the window counts in points, of which each is several pixels.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    // Adding a half aims at the middle of a point. With a window of 540 by 960 points on a screen
    // of 1080 by 1920, the top left point (0, 0) becomes (0.5, 959.5) and then (1, 1919). The
    // lower bound of 1 avoids dividing by zero.
    return (Vector2(x, height - 1 - y) + 0.5F) * Screen::Size() / Vector2(std::max(width, 1), std::max(height, 1));
}

void Window::FitScreen() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(m_window.get(), &width, &height);
    // `Screen::SetSize` throws for a side outside this range, so a window with no area counts as
    // one pixel.
    Screen::SetSize(std::clamp(width, 1, Texture::MaxSize), std::clamp(height, 1, Texture::MaxSize));
}

void Window::Paint() {
    Canvases::Draw(m_list);
    DebugGui::Draw(m_list);
    m_painter.Paint(m_list);
}

void Window::Present() {
    Paint();
    SDL_RenderPresent(m_painter.Renderer());
}

// Paints afresh, because a renderer's content is undefined once it has been presented.
std::shared_ptr<Texture> Window::ReadBack() {
    Paint();
    return m_painter.ReadPixels();
}

}  // namespace Host
