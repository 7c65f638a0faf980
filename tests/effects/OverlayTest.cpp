/*
 * Drives the debug overlay and the debug panel as a user would, with injected taps, drags and
 * scrolling, and judges them by their state and by colours on the screen. Places are given from
 * the upper left and flipped by OnScreen just before they are injected. Open moves the button
 * window out of the way and then toggles the overlay, which needs the window to exist already,
 * hence the frames it runs first. CountingPage stands in for a real page to count refreshes and
 * passes, and can fail on request.
 */
#include "Framework/Runtime/Basic/Tools/GUIGM/GMDebugPage.h"
#include "Framework/Runtime/Basic/Tools/GUIGM/GMFunctionPage.h"
#include "effects/EffectsTest.h"
#include "host/debug/DebugGui.h"
#include "host/debug/DebugPanel.h"
#include "host/ui/Button.h"

namespace {

using Host::Vector2;

struct CountingPage : GMPage {
    std::string PageName() const override { return "Count"; }
    void RefreshPage() override { ++refreshed; }
    void RenderPage() override {
        // Counted before the body runs, so a pass that throws is counted too. The throw comes from
        // inside the scroll view, which leaves that view to be unwound.
        ++rendered;
        static_cast<void>(Host::DebugGui::ScrollView({}, {100, 100}, [&] {
            if (fails) throw Core::Error("broken page");
        }));
    }

    int refreshed = 0;
    int rendered = 0;
    bool fails = false;
};

/// Places count from the upper left, as the overlay's do.
class OverlayTest : public EffectsTest {
protected:
    static Vector2 OnScreen(Vector2 place) { return {place.x, 960 - place.y}; }

    void Tap(Vector2 place) {
        Host::Input::InjectClick(OnScreen(place));
        RunFrames(2);
    }

    void Drag(Vector2 from, Vector2 to, int32_t pointer = Host::PointerInput::Mouse) {
        Point(PointerAction::Down, OnScreen(from), pointer);
        Point(PointerAction::Move, OnScreen(to), pointer);
        Point(PointerAction::Up, OnScreen(to), pointer);
    }

    /// Moves the button's window to the lower right, and opens the overlay.
    void Open() {
        RunFrames(2);
        // The target lies beyond what the window can reach, so it stops at the edges and leaves
        // the upper left free for the pages' controls.
        Drag({20, 20}, {530, 950});
        Toggle();
    }
    // Asks for the window's place each time, so it works wherever the window was dragged.
    void Toggle() { Tap(GMManager::Instance()->ButtonWindow().Center()); }

    // Compares exactly, so one pixel of the pure colour is enough and blended edges do not count.
    static bool Shows(Host::Color32 color) { return std::ranges::count(Host::Screen::Capture()->Pixels(), color) > 0; }

    static constexpr Host::Color32 Red{255, 0, 0, 255};
    static constexpr Host::Color32 Yellow{255, 235, 4, 255};
};

TEST_F(OverlayTest, TheWindowIsDraggedWithinTheScreenAndKeepsTapsFromTheGame) {
    int clicks = 0;
    Add(R"("RectLayout": {"stretch": [0, 0, 0, 0]}, "Image": {}, "Button": {})")
        ->GetComponent<Host::Button>()
        ->onClick.Add([&] { ++clicks; });
    const auto page = GMPage::Create<CountingPage>();
    const auto manager = GMManager::Instance();
    RunFrames(2);
    Drag({20, 30}, {120, 330}, 0);
    // The drag moves the window by (100, 300) from its start at (10, 10). The next one would take
    // it to (-285, 945), which is cut to 0 and to 960 - 250 = 710.
    EXPECT_EQ(manager->ButtonWindow(), (Host::Rect{110, 310, 300, 250}));
    Drag({400, 320}, {5, 955});
    EXPECT_EQ(manager->ButtonWindow(), (Host::Rect{0, 710, 300, 250}));
    EXPECT_EQ(page->rendered, 0);

    for (const bool open : {true, false}) {
        Toggle();
        EXPECT_EQ(manager->IsOpen(), open);
        // Opening refreshes the page once, and closing does not do so again.
        EXPECT_EQ(page->refreshed, 1);
    }
    EXPECT_EQ(clicks, 0);
    Tap({400, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayTest, BothPagesAreUsedByPointer) {
    Add(R"("RectLayout": {"stretch": [0, 0, 0, 0]}, "Image": {"color": "#406050"})");
    const auto log = GMPage::Create<GMDebugPage>();
    GMPage::Create<CountingPage>()->isShow = false;
    GMPage::Create<GMFunctionPage>();
    std::string ran;
    GMFunctionPage::AddFunction("加金币", [&] { ran += "coins "; });
    // Running this adds a function while the list is in use. The tap on the third row can only
    // work if the new entry shows up there.
    GMFunctionPage::AddFunction("Skip level", [&] { GMFunctionPage::AddFunction("Undo", [&] { ran += "undo"; }); });
    EXPECT_THROW(GMFunctionPage::AddFunction("加金币", {}), Core::ArgumentError);
    GMDebugPage::Console("■ 第一条", LogLevel::Error);
    // Forty lines push the red error out of view while the yellow warning stays at the end. The
    // colours thus tell which end of the log is on screen.
    for (int line = 0; line < 40; ++line) GMDebugPage::Console(Core::Format("战斗日志 line {0}", line), LogLevel::Info);
    GMDebugPage::Console("■ 警告: a message that is long enough to go on in a second line of the view",
                         LogLevel::Warning);

    Open();
    KeepPicture("overlay-log");
    EXPECT_TRUE(Shows(Yellow));
    EXPECT_FALSE(Shows(Red));
    // The pointer is placed over the log first, so that the scrolling goes to it.
    Point(PointerAction::Move, OnScreen({100, 400}));
    Host::Input::Inject(Host::ScrollInput{{0, 100}});
    RunFrames(2);
    EXPECT_TRUE(Shows(Red));
    EXPECT_FALSE(Shows(Yellow));

    Drag({20, 140}, {400, 140});
    EXPECT_EQ(log->logFontSize, 40);
    Tap({50, 75});
    EXPECT_FALSE(Shows(Red));

    Tap({300, 25});
    for (const int row : {0, 1, 2}) Tap({100, 88 + 64 * row});
    KeepPicture("overlay-functions");
    EXPECT_EQ(ran, "coins undo");
}

TEST_F(OverlayTest, ItSurvivesAPageThatThrowsAndHavingNoPages) {
    const auto page = GMPage::Create<CountingPage>();
    page->isShow = false;
    page->fails = true;
    ExpectError("broken page");
    Open();
    // Reads the count and resets it in one step, so that the check after ClearAll sees only later
    // passes. The page is drawn here although isShow is false, being the only one.
    EXPECT_GT(std::exchange(page->rendered, 0), 0);
    GMManager::Instance()->ClearAll();
    Toggle();
    EXPECT_FALSE(GMManager::Instance()->IsOpen());
    EXPECT_EQ(page->rendered, 0);
    EXPECT_THROW(Host::DebugGui::Label("outside a pass"), Core::InvalidOperationError);
}

TEST_F(OverlayTest, TheDebugPanelOpensOnTheConsolesLastLines) {
    constexpr Host::Color32 WarningColor{255, 230, 51, 255};
    Host::DebugPanel::Start();
    // A second start must do no harm.
    Host::DebugPanel::Start();
    for (int line = 0; line < 80; ++line) Core::Console::Log(Core::Format("<color=#ff0000>加载</color> {0}", line));
    Core::Console::Warning("■ the last line");
    RunFrames(2);
    EXPECT_FALSE(Shows(WarningColor));
    Tap({500, 15});
    KeepPicture("debug-panel");
    EXPECT_TRUE(Shows(WarningColor));
}

}  // namespace
