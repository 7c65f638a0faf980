/*
 * Runs a real Window on SDL's dummy video driver, which needs no display, and follows both
 * directions: the screen's pixels out to the window, and SDL's events in to the button, the screen
 * size, the focus and the quit request.
 */
#include <algorithm>

#include <SDL.h>

#include "host/display/Window.h"
#include "host/system/Application.h"
#include "host/ui/Button.h"

#include "support/ScreenTest.h"

namespace Host {
namespace {

struct FocusProbe : Component {
    void OnFocus(bool hasFocus) override { focused = hasFocus; }
    // Starts as true, so that only a delivered loss of focus can turn it false.
    bool focused = true;
};

using WindowTest = ScreenTest;

TEST_F(WindowTest, ShowsTheScreenAndPassesItsEventsOn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window(engine, {.width = 108, .height = 192});
    const Object object = Spawn(R"({"name": "Top", "components": {
        "RectLayout": {"stretch": [0, 1500, 0, 0]}, "Image": {"color": "#FF0000"}, "Button": {}}})",
                                SpawnCanvas());
    int clicks = 0;
    object->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    const auto probe = Spawn<FocusProbe>();
    // One frame for each event, so that press and release fall into different frames.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        RunFrame();
    };
    RunFrame();
    EXPECT_THAT(window.ReadBack()->GetPixel(50, 180), IsColor("#FF0000"));
    EXPECT_TRUE(std::ranges::equal(window.ReadBack()->Pixels(), Screen::Capture()->Pixels()));

    // SDL counts y from the top and GetPixel from the bottom: 10 of 192 here is near the row 180
    // read above. Finger positions are fractions of the window, so 0.1 is about 19 pixels down.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 10}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 50, .y = 10}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5F, .y = 0.1F}});
    send({.tfinger = {.type = SDL_FINGERUP, .x = 0.5F, .y = 0.1F}});
    EXPECT_EQ(clicks, 2);

    // The resize has no send of its own; the frame run for the focus event picks it up too.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 200, 100);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(Screen::Size(), Vector2(200, 100));
    EXPECT_FALSE(probe->focused);

    EXPECT_FALSE(Application::QuitRequested());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_THROW(Window(engine, {}), Core::NotSupportedError);
}

}  // namespace
}  // namespace Host
