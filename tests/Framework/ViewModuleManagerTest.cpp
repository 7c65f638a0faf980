/*
 * Drives the view manager through opening, closing, caching and destroying screens, and checks the
 * order of hooks and the balance of resources. NotingView and NotingLoader write every hook they
 * receive, apart from most updates, to the shared notes, and the open and close events add theirs.
 * A test can hang an action on any such step through reactions, which lets it call the manager
 * from inside its own hooks. ExpectNothingHeld then verifies that mask, loader, instances and
 * content loads are all back at rest. Tests advance time explicitly by running frames, so a load
 * can be interrupted at a chosen frame.
 */
#include <map>
#include <random>

#include "Framework/Runtime/Logic/Modules/NetLoadingViewModule.h"
#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "Framework/Runtime/Logic/Utility/Layout.h"
#include "core/text/Text.h"
#include "host/loop/Wait.h"
#include "host/system/Settings.h"

#include "support/ViewTest.h"

namespace Framework {
namespace {

using testing::HasSubstr;

std::vector<std::string> notes;
// Keyed by the text of a step as it is noted, for example "create" or "opened:10".
std::map<std::string, Core::Action> reactions;

/// Notes a step, and runs the reaction to it, once.
void Note(const std::string& step) {
    notes.push_back(step);
    // The entry is taken out before it runs, so a reaction that causes the same step again does
    // not recurse. The step is noted first, which puts notes made by the reaction after it.
    if (auto reaction = reactions.extract(step)) reaction.mapped()();
}

// Empties the log as well, so each expectation covers just the steps since the previous call.
std::string TakeNotes() { return Core::Join(std::exchange(notes, {}), " "); }

class NotingView : public BaseViewModule {
    VELKO_CLASS(NotingView);

public:
    void OnWake() override { Note("wake"); }
    // The data becomes part of the step: 7 gives "create7", while opening without data gives plain
    // "create", the form that reactions and counts rely on.
    void OnCreate(const Core::Value& data) override { Note("create" + data.ToString()); }
    void OnOpen(const Core::Value& data) override { Note("open" + data.ToString()); }
    void OnClose() override { Note("close"); }
    void OnDelete() override { Note("delete"); }
    void RegisterEvents(Host::Ref<EventSystemManager>) override { Note("register"); }
    void UnRegisterEvents(Host::Ref<EventSystemManager>) override { Note("unregister"); }
    void OnUpdate(float, float) override {
        ++updates;
        // Noted only while a reaction waits for it; otherwise every frame would add an entry and
        // the exact sequences could not be compared.
        if (reactions.contains("update")) Note("update");
    }

    int updates = 0;
};
VELKO_DESCRIBE(NotingView, BaseViewModule) {}

// A loader that checks its own pairing: holds is true from OnLoad to OnUnLoad, so a second load
// without an unload, or an unload without a load, fails the test at once.
struct NotingLoader : BaseViewModuleLoader {
    Core::Task<> OnLoad(Core::Value) override {
        EXPECT_FALSE(std::exchange(holds, true));
        Note("load");
        // The work starts after the note, so a reaction to "load" runs before there is any task to
        // wait for.
        return work();
    }
    void OnUnLoad() override {
        EXPECT_TRUE(std::exchange(holds, false));
        Note("unload");
    }

    // Takes one frame by default, which gives tests a moment in which the loader is still busy.
    // Tests may replace it.
    Core::Delegate<Core::Task<>()> work = []() -> Core::Task<> { co_await Host::NextFrame(); };
    bool holds = false;
};

constexpr int32_t Shop = 10;
constexpr auto ShopKey = "UI/Shop.template.json";

class ViewModuleManagerTest : public ViewTest {
protected:
    ViewModuleManagerTest() {
        content.Add({{"UI/Red.png", SolidPng(4, 4, "#FF0000")},
                     {"UI/Bare.template.json", R"({"name": "Bare"})"},
                     {ShopKey, R"({"name": "Shop", "components": {
            "RectLayout": {"stretch": [0, 0, 0, 0]}, "NotingView": {}}, "children": [
                {"name": "Buy", "components": {"RectLayout": {"sizeDelta": [600, 300]},
                                               "Image": {"sprite": "UI/Red.png"}, "CustomButton": {}}}]})"}});
        for (const auto event : {LocalMessageName::CC_ViewOpen, LocalMessageName::CC_ViewClose}) {
            GameApp::Event->RegisterEvent(event, [](int32_t type, const std::shared_ptr<BaseEventArgs>& args) {
                // ViewName holds the id as text here, so the events of Shop read "opened:10" and
                // "closed:10".
                Note(Core::Format("{0}:{1}", type == 4 ? "opened" : "closed",
                                  static_cast<ViewEventArgs&>(*args).ViewName));
            });
        }
    }

    // Only Shop gets the loader. Its holds flag can follow one screen at a time, so sharing it
    // with other ids would break the pairing check. The returned record lets a test look at the
    // manager's state for that screen.
    ViewModuleManager::Record Register(DestoryType policy, int32_t id = Shop, std::string key = ShopKey) {
        const auto record = std::make_shared<ViewModuleData>(id, id == Shop ? loader : nullptr, key, policy, false);
        view->RegisterViewModule(record);
        return record;
    }

    bool Masked() const { return view->Owner()->Find("Mask")->ActiveSelf(); }
    // Inactive objects count too, so an instance that is merely switched off is not mistaken for a
    // destroyed one.
    static size_t Instances() { return Host::FindComponents<NotingView>(Host::Inactive::Include).size(); }

    void ExpectNothingHeld() {
        // The frames let loads that were abandoned midway, and any delayed clean-up, finish before
        // the counts are taken.
        RunFrames(8);
        EXPECT_FALSE(Masked());
        EXPECT_FALSE(loader->holds);
        EXPECT_EQ(Instances(), 0);
        EXPECT_EQ(content.LiveLoads(), 0);
    }

    const std::shared_ptr<NotingLoader> loader = std::make_shared<NotingLoader>();
};

TEST_F(ViewModuleManagerTest, APackedScreenIsDrawnClickedAndGreyed) {
    Register(DestoryType::Immediate);
    Await(view->OpenView(Shop));
    const Object buy = view->GetViewModule(Shop)->Owner()->Find("Buy");
    const auto button = buy->GetComponent<Logic::UI::CustomButton>();
    EXPECT_THAT(PixelAt(buy), IsColor("#FF0000"));

    // 73 pixels from the centre is just inside the button at rest and outside it once pressing has
    // shrunk it. The pointer itself goes down 30 pixels further in, so it stays over the smaller
    // button.
    const Host::Vector2 edge = Host::Interaction::ScreenPointOf(buy) + Host::Vector2(73, 0);
    // The first click greys the button and the second closes the screen, so one handler covers
    // both halves of the test.
    button->m_onClick = [&] { button->IsGray() ? view->GetViewModule(Shop)->CloseSelf() : button->SetGray(); };
    EXPECT_THAT(PixelAt(edge), IsColor("#FF0000"));
    Point(PointerAction::Down, edge - Host::Vector2(30, 0));
    RunFor(200ms);
    EXPECT_THAT(PixelAt(edge), IsColor("#000000")) << "a pressed button is smaller";
    Point(PointerAction::Up, edge - Host::Vector2(30, 0));
    // Red turns into a grey of 4C, which is 76 of 255 or about 0.3 of full brightness.
    EXPECT_THAT(PixelAt(buy), IsColor("#4C4C4C"));

    Click(buy, 300ms);
    EXPECT_THAT(PixelAt(Host::Screen::Size() / 2.0F), IsColor("#000000"));
    ExpectNothingHeld();
}

TEST_F(ViewModuleManagerTest, HooksComeInOrderAndAKeptInstanceIsReused) {
    const auto record = Register(DestoryType::Auto);
    view->IsDebug = true;
    const auto opening =
        view->OpenView(Shop, 7, UILayers::Third, [](auto&&) { Note("loaded"); }, [](auto&&) { Note("shown"); });
    // A second open during the load returns a task that is already done. It adds no steps and does
    // not replace the data 7, as the sequence below shows.
    EXPECT_TRUE(Masked() && view->IsLoading(Shop) && view->OpenView(Shop).IsDone());
    Await(opening);
    EXPECT_EQ(TakeNotes(), "load loaded wake create7 register open7 shown opened:10");
    EXPECT_EQ(record->m_sceneObject->Path(), "Views/Third/Shop");
    EXPECT_FALSE(Masked());

    view->CloseView(Shop, [] { Note("finished"); });
    // Not awaited: a kept instance opens within the call, and the notes are taken straight after
    // it. There is no load, wake or create this time, and "open" carries no 7 because this call
    // passed no data.
    view->OpenView(Shop);
    EXPECT_EQ(TakeNotes(), "unregister close closed:10 finished register open opened:10");
    EXPECT_EQ(Logged("2-1-50.00%").size(), 1);

    // The lists name what to spare. Sparing layer Third or the id Shop leaves the screen open;
    // sparing only First, further down, closes it.
    view->CloseAllView({UILayers::Third}, {});
    view->CloseAllView({Shop});
    EXPECT_EQ(view->GetOpenList().size(), 1);
    EXPECT_TRUE(view->IsOpenedExpect(ViewModuleManager::Ids()));
    EXPECT_FALSE(view->IsOpenedExpect(std::nullopt) || view->IsOpenedExpect({{Shop}}));
    view->CloseAllView({UILayers::First}, {});
    TakeNotes();

    RunFor(60s, 1s);
    // The closed screen is still kept after 60 seconds, and 100 more at time scale 0 remove
    // nothing. The first frame after time runs again deletes it.
    Host::Time::SetTimeScale(0);
    RunFor(100s, 1s);
    EXPECT_EQ(TakeNotes(), "");
    Host::Time::SetTimeScale(1);
    RunFrame();
    EXPECT_EQ(TakeNotes(), "delete unload");
    ExpectNothingHeld();
}

TEST_F(ViewModuleManagerTest, ACloseAtAnyMomentOfTheLoadingVoidsTheOpen) {
    const auto record = Register(DestoryType::Immediate);
    // Three ways to end an open. The last registers the same record again, since the next round
    // has to find the id.
    const Core::Action endings[] = {[&] { view->CloseView(Shop); }, [&] { view->OnShutDown(); },
                                    [&] { view->UnRegisterAllViewModule(), view->RegisterViewModule(record); }};
    for (const Core::Action& end : endings) {
        for (const bool reopen : {false, true}) {
            // Tries the ending after 0, 1, 2 and more frames until the open completes by itself.
            // This covers each frame of the load without fixing its length; the screen left open
            // by the break is closed after the loop.
            for (int frames = 0;; ++frames) {
                SCOPED_TRACE(frames);
                const auto opening = view->OpenView(Shop);
                RunFrames(frames);
                if (opening.IsDone()) break;
                end();
                // The ending settles the task at once, without another frame: it is done, has not
                // failed, and the mask is down.
                EXPECT_TRUE(opening.IsDone() && !opening.HasFailed() && !Masked());
                EXPECT_THAT(TakeNotes(), testing::Not(HasSubstr("wake")));
                if (reopen) {
                    Await(view->OpenView(Shop));
                    // The voided load may still arrive after the new one, and must not leave a
                    // second instance behind.
                    RunFrames(5);
                    EXPECT_EQ(Instances(), 1);
                    view->CloseView(Shop);
                }
                ExpectNothingHeld();
                TakeNotes();
            }
            view->CloseView(Shop);
            ExpectNothingHeld();
            TakeNotes();
        }
    }
}

TEST_F(ViewModuleManagerTest, EveryHookMayCloseOpenOrDestroyItsOwnScreen) {
    AllowError("CloseView viewModuleData gameObject is null");
    const Core::Action acts[] = {[&] { view->CloseView(Shop); },
                                 [&] { view->OpenView(Shop); },
                                 [&] { view->CloseView(Shop), view->OpenView(Shop); },
                                 [&] { view->ForceDestroyView(Shop); },
                                 [&] { view->TryDestroyAllCacheUI(); },
                                 [&] { view->OnShutDown(); }};
    // Two policies, thirteen hooks and six acts make 156 combinations, each starting from a state
    // in which nothing is held.
    for (const DestoryType policy : {DestoryType::Immediate, DestoryType::Auto}) {
        Register(policy);
        for (const char* hook : {"load", "loaded", "wake", "create", "register", "open", "opened:10", "update",
                                 "unregister", "close", "closed:10", "delete", "unload"}) {
            for (const Core::Action& act : acts) {
                SCOPED_TRACE(Core::Format("{0}, act {1} in {2}", policy, &act - acts, hook));
                reactions[hook] = act;
                view->OpenView(Shop, {}, UILayers::First, [](auto&&) { Note("loaded"); });
                // An act in a late hook such as "unload" may open the screen again during the
                // first destruction. Reactions run once, so the second round removes that instance
                // for good.
                for (int round = 0; round < 2; ++round) {
                    RunFrames(10);
                    EXPECT_LE(Instances(), 1);
                    EXPECT_FALSE(view->IsLoading(Shop));
                    view->ForceDestroyView(Shop);
                }
                ExpectNothingHeld();
                // An entry still waiting here would mean that the hook was not reached and the
                // combination tested nothing.
                EXPECT_TRUE(reactions.empty());
                const auto count = [](const char* note) { return std::ranges::count(notes, note); };
                EXPECT_EQ(count("create"), count("delete"));
                EXPECT_EQ(count("open"), count("opened:10"));
                EXPECT_EQ(count("close"), count("closed:10"));
                // Closing a kept screen that is closed already runs the close steps once more.
                if (hook != std::string("closed:10")) EXPECT_EQ(count("open"), count("close"));
                TakeNotes();
            }
        }
    }
}

TEST_F(ViewModuleManagerTest, LoadsAndReleasesBalanceInAnyOrder) {
    AllowError("CloseView viewModuleData gameObject is null");
    Register(DestoryType::Immediate);
    Register(DestoryType::Auto, 11);
    Register(DestoryType::Immediate, 12);
    // The generator's sequence is fixed by the standard, and the draws use % rather than a
    // distribution, so a failing step can be repeated.
    std::mt19937 random(1);
    for (int step = 0; step < 3000; ++step) {
        const int32_t id = Shop + static_cast<int32_t>(random() % 3);
        switch (random() % 12) {
            case 0: view->CloseView(id); break;
            case 1: view->ForceDestroyView(id); break;
            case 2: view->TryDestroyAllCacheUI(); break;
            case 3:
            case 4:
            case 5: view->OpenView(id); break;
            // Half of the draws (6 to 11) run a frame of ten seconds, so that loads progress and
            // kept screens grow old between the calls.
            default: RunFrame(10s);
        }
    }
    // Guards against a run in which hardly any open got as far as creating a view, which would
    // make the balance below meaningless.
    EXPECT_GT(std::ranges::count(notes, "create"), 100);
    view->OnShutDown();
    view->TryDestroyAllCacheUI();
    ExpectNothingHeld();
}

TEST_F(ViewModuleManagerTest, AFailedOpenLowersTheMaskAndStaysLoadingUntilClosed) {
    AllowError("Missing.template.json");
    ExpectError("OpenView viewModuleData loading Failed , viewName = 10,UIlayers = First");
    ExpectError("path = UI/Bare.template.json viewModule  is null!!!");
    // Covers two outcomes: with fails set the task rethrows when its result is read, otherwise it
    // ends with an empty result. In both the screen goes on counting as loading until CloseView,
    // though the mask is already down.
    const auto expectStuck = [&](bool fails) {
        const auto opening = view->OpenView(Shop);
        RunUntil([&] { return opening.IsDone(); });
        if (fails)
            static_cast<void>(FailureOf([&] { opening.Result(); }));
        else
            EXPECT_FALSE(opening.Result());
        EXPECT_TRUE(view->IsLoading(Shop) && !Masked());
        view->CloseView(Shop);
        // Nothing may remain even under the policy Dont, as the screen was never opened.
        ExpectNothingHeld();
    };
    for (const char* key : {"UI/Missing.template.json", "UI/Bare.template.json"}) {
        Register(DestoryType::Dont, Shop, key);
        expectStuck(false);
    }
    Register(DestoryType::Dont);
    reactions["create"] = [] { throw Core::Error("in a hook"); };
    expectStuck(true);
    // An empty task in place of real work makes the open fail like an exception does.
    loader->work = [] { return Core::Task<>(); };
    expectStuck(true);

    EXPECT_FALSE(Await(view->InstantiateStepwise("UI/Missing.template.json")));
    // InstantiateStepwise needs no view module, so the template that OpenView rejects is created
    // here, below the first layer.
    EXPECT_EQ(Await(view->InstantiateStepwise("UI/Bare.template.json"))->Path(), "Views/First/Bare");
}

TEST_F(ViewModuleManagerTest, ThrowingHooksAndBadIdsAreLogged) {
    Register(DestoryType::Immediate);
    reactions["open"] = reactions["close"] = [] { throw Core::Error("in a hook"); };
    for (const char* line : {"OpenViewByGameObject has exception, id=10,path= UI/Shop", "in a hook",
                             "layer gameObject is null ,viewName = 10,UIlayers = 4", "gameObject is null , id = 10",
                             "OpenView viewModuleData is null , viewName = 99,UIlayers = Third",
                             "CloseView viewModuleData is null , id = 99"}) {
        ExpectError(line);
    }
    EXPECT_FALSE(Await(view->OpenView(Shop, {}, UILayers{4})));  // Opened, but not as the screen meant.
    EXPECT_TRUE(view->IsOpened(Shop));
    view->CloseView(Shop);
    view->CloseView(Shop);
    EXPECT_EQ(view->GetViewModuleData(Shop)->m_viewState, ViewState::Null);
    reactions["open"] = reactions["close"] = [] {};
    EXPECT_TRUE(Await(view->OpenView(Shop)));
    // Opening a screen that is already open succeeds as well.
    EXPECT_TRUE(Await(view->OpenView(Shop)));
    view->CloseView(Shop);
    EXPECT_FALSE(Await(view->OpenView(99, {}, UILayers::Third)));
    view->CloseView(99);
    ExpectNothingHeld();
}

TEST_F(ViewModuleManagerTest, AnInstanceDestroyedFromOutsideIsMadeAgainAsAFirstOne) {
    const auto record = Register(DestoryType::Auto);
    Await(view->OpenView(Shop));
    view->CloseView(Shop);
    Host::DestroyNow(record->m_sceneObject);
    // Drops the notes of the first life. The next sequence has no "load", because the loader still
    // holds what it loaded then, and ends in a single "unload".
    TakeNotes();

    Await(view->OpenView(Shop));
    EXPECT_EQ(record->m_viewModule->Loader(), loader);
    view->ForceDestroyView(Shop);
    view->TryDestroyAllCacheUI();
    EXPECT_EQ(TakeNotes(), "wake create register open opened:10 unregister close closed:10 delete unload");
    ExpectNothingHeld();
}

TEST_F(ViewModuleManagerTest, AWalkSkipsWhatAHookHasRemoved) {
    Register(DestoryType::Dont);
    const auto second = Register(DestoryType::Dont, 11);
    Await(view->OpenView(Shop));
    Await(view->OpenView(11));
    // Runs in the update of the first screen, in the middle of the walk. It removes the second
    // before its turn and adds forty records, so the walk must cope with a collection that shrinks
    // and grows.
    reactions["update"] = [&] {
        view->UnRegisterViewModule(second);
        for (int32_t id = 20; id < 60; ++id) Register(DestoryType::Dont, id);
    };
    RunFrame();
    EXPECT_EQ(second->m_viewModule.As<NotingView>()->updates, 0);
    // Unregistering ends the updates but leaves the object of a Dont screen in the scene, still
    // active.
    EXPECT_TRUE(second->m_sceneObject->ActiveInHierarchy());
}

TEST_F(ViewModuleManagerTest, AWideScreenMatchesHeightAndRefitsOpenScreens) {
    const auto record = Register(DestoryType::Dont);
    Await(view->OpenView(Shop));
    const auto scaler = view->m_layerObjects[0]->GetComponent<Host::CanvasScaler>();
    EXPECT_EQ(scaler->matchWidthOrHeight, 0);

    Host::Screen::SetSize(1536, 2048);
    Host::Settings::Set("screen.insetTop", 128);
    RunFrames(3);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
    // The inset of 128 pixels becomes 120 units, a scale of 16/15. The 1536 pixels are then 1440
    // units wide, and 180 off each side leaves 1080.
    EXPECT_EQ(Logic::Utility::GetFourPaddingString(Host::RectLayout::Of(record->m_sceneObject)),
              "Left:180,Right:-180,Top:120,Bottom:0");
}

TEST_F(ViewModuleManagerTest, TheNetworkOverlayIsCountedAndFadesInLate) {
    const auto overlay = Spawn(R"({"name": "NetLoading", "active": false, "components": {
        "RectLayout": {}, "CanvasGroup": {}, "NetLoadingViewModule": {"m_canvasGroup": ".", "m_rotate": "Wheel"}},
        "children": [{"name": "Wheel", "components": {"RectLayout": {}}}]})")
                             ->GetComponent<NetLoadingViewModule>();
    view->RegisterViewModule(std::make_shared<ViewModuleData>(2, overlay->Owner(), DestoryType::Dont, true));

    // The count may go below zero: hide and show give -1 and 0, so nothing opens. The next calls
    // give 1, 2 and 1, which is one open, and the last hide reaches 0 and closes it.
    view->ShowNetLoading(false);
    view->ShowNetLoading(true);
    EXPECT_FALSE(view->IsOpened(2));
    view->ShowNetLoading(true);
    view->ShowNetLoading(true);
    view->ShowNetLoading(false);
    EXPECT_EQ(Logged("OpenView( NetLoadingViewModule )").size(), 1);
    RunFor(500ms);
    EXPECT_NEAR(overlay->m_canvasGroup->alpha, 0, 0.001);
    EXPECT_NEAR(overlay->m_rotate->LocalEulerAngles().z, 270, 0.01);
    RunFor(400ms);
    EXPECT_EQ(overlay->m_canvasGroup->alpha, 1);
    view->ShowNetLoading(false);
    EXPECT_FALSE(overlay->IsRunning());

    view->OpenView(2, std::make_shared<NetLoadingViewModuleOpenData>());
    EXPECT_EQ(overlay->m_delayTime, 0.3F);
    overlay->CloseSelf();
    RunFor(1s);
    // Closing before the fade has begun must cancel it, or the alpha would rise on a closed
    // overlay.
    EXPECT_EQ(overlay->m_canvasGroup->alpha, 0);
}

}  // namespace
}  // namespace Framework
