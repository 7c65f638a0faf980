/*
 * Drives VelkoUIModule with screens of one class, Probe, whose hooks report to hookRan. The
 * fixture notes each report in hooks, and On lets a test act in the middle of a hook, for example
 * to close another screen there. Tests open and close screens by id or key, run a frame so that
 * loading finishes, and compare the order of the hooks, the keys left in AllUIs and the log. The
 * last two tests check the context store and the resource module without opening a screen.
 */
#include "binding/BindingFixture.h"

using namespace testing;
using namespace Velko::UI::CN;

namespace {

/// Hears each hook of each `Probe` as "open 2", by the screen's id.
Core::Event<const std::string&, UILogicBase&> hookRan;

class Probe : public UILogicBase {
    VELKO_CLASS(Probe);

    // Hands over the screen along with the text, so that an action can close or extend it from
    // within its own hook.
    void Tell(std::string_view hook) { hookRan(Core::Format("{0} {1}", hook, id()), *this); }
    void OnBeforeOpen(const Arguments& /*args*/) override { Tell("before"); }
    void OnOpen(const Arguments& /*args*/) override { Tell("open"); }
    void OnClose() override { Tell("close"); }
    void OnDestroy() override { Tell("destroy"); }
};
VELKO_DESCRIBE(Probe, UILogicBase) {}

// Its name can be found, but it is no UILogicBase. The constructor fails the test, which shows
// that the type is rejected before an instance is made.
struct NoScreen {
    NoScreen() { ADD_FAILURE() << "It was constructed."; }
};
VELKO_REGISTER(NoScreen);

class ScreenModuleTest : public BindingFixture {
protected:
    ScreenModuleTest() {
        for (uint32_t id = 1; id <= 5; ++id) Configure(id, "Probe");
        // Added ahead of the actions of On, so a hook is noted before whatever an action sets off:
        // "close 3" stands before the "close 2" that it causes.
        hookRan.Add([this](const std::string& hook, UILogicBase&) { hooks.push_back(hook); });
    }

    static void On(const std::string& wanted, const Core::Delegate<void(UILogicBase&)>& action) {
        // Copies the text and the action, since the arguments may be gone when a hook runs. The
        // action runs at each match and not just at the first.
        hookRan.Add([=](const std::string& hook, UILogicBase& screen) {
            if (hook == wanted) action(screen);
        });
    }

    void OpenPopups(std::initializer_list<uint32_t> ids) {
        // Requests them all before the one frame, so they are loading at the same time.
        for (const uint32_t id : ids) ui.OpenPopupUI(id);
        RunFrame();
    }

    // The key is the one in AllUIs, which for a tip is its instance number and not its configured
    // id.
    Object RootOf(uint32_t key) { return ui.AllUIs().At(key)->Asset->GetAssetInstance(); }
    std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

    std::vector<std::string> hooks;
};

TEST_F(ScreenModuleTest, EachKindOfScreenHasItsLayerKeyAndOrder) {
    // The repeated 1 adds no second popup. Instances are numbered from 10001 in the order of
    // opening, so popups 1 and 2 and loading screen 3 use the numbers up to 10003. The two
    // openings of tip 4 then get the keys 10004 and 10005.
    OpenPopups({1, 1, 2});
    ui.OpenLoadingUI(3);
    ui.OpenpTipsUI(4);
    ui.OpenpTipsUI(4);
    RunFrame();
    ASSERT_THAT(ui.AllUIs().Keys(), ElementsAre(1, 2, 3, 10004, 10005));
    EXPECT_EQ(ui.AllUIs().At(1)->InstanceName(), "Probe_10001");

    std::vector<std::string> places;
    for (const uint32_t key : ui.AllUIs().Keys()) {
        const auto layer = RootOf(key)->Parent()->GetComponent<Host::Canvas>();
        // Layer path, the layer's order, then the screen's own order within it. Popups go up in
        // steps of 2; the loading screen and the tips stay at 0.
        places.push_back(Core::Format("{0} {1} {2}", layer->Owner()->Path(), layer->sortingOrder,
                                      RootOf(key)->GetComponent<Host::Canvas>()->sortingOrder));
    }
    EXPECT_THAT(places, ElementsAre("VelkoUIModule/PopLayer 9000 2", "VelkoUIModule/PopLayer 9000 4",
                                    "VelkoUIModule/LoadingLayer 10000 0", "VelkoUIModule/TipsLayer 12000 0",
                                    "VelkoUIModule/TipsLayer 12000 0"));

    ExpectError("ClosePopUI Error:10004");
    ExpectError("ClosePopUI Error:77");
    // Neither key is a popup's, so both calls log an error, but the tip at 10004 is gone
    // afterwards all the same.
    ui.ClosePopUI(10004);
    ui.ClosePopUI(77);
    // PopUtil closes what was opened after the given screen and keeps that screen: 3 has nothing
    // above it, and 2 costs screen 3. PopUtilAfter closes the given screen as well, and does
    // nothing for 5, which is not open. Neither touches the tip.
    ui.PopUtil(3);
    EXPECT_THAT(ui.AllUIs().Keys(), ElementsAre(1, 2, 3, 10005));
    ui.PopUtil(2);
    EXPECT_THAT(ui.AllUIs().Keys(), ElementsAre(1, 2, 10005));
    ui.PopUtilAfter(2);
    ui.PopUtilAfter(5);
    EXPECT_THAT(ui.AllUIs().Keys(), ElementsAre(1, 10005));
}

TEST_F(ScreenModuleTest, ABadConfigurationRegistersNothing) {
    const std::pair<const char*, const char*> cases[] = {{"", "UILogicClassType is not set."},
                                                         {" ", "Class name cannot be null or empty."},
                                                         {"robe",
                                                          "Cannot find type robe.\nA screen's class is "
                                                          "described, with VELKO_CLASS and VELKO_DESCRIBE"},
                                                         {"NoScreen", "NoScreen is no Velko.UI.CN.UILogicBase"}};
    uint32_t id = 20;
    for (const auto& [className, message] : cases) {
        // The ids run from 21 to 24, so "robe" gets the 23 of the warning below. The first
        // configuration of an id stands, and the valid one that follows does not replace it.
        ui.AddUIConfig({++id, className, "screens/1"});
        ui.AddUIConfig({id, "Probe", "screens/1"});
        EXPECT_THAT(FailureOf([&] { ui.OpenPopupUI(id); }), HasSubstr(message));
        EXPECT_THAT(FailureOf([&] { ui.OpenpTipsUI(id); }), HasSubstr(message));
    }
    EXPECT_THAT(Logged(Core::LogKind::Warning),
                Contains(R"(UIConfig 23 is configured already, with robe and "screens/1": the later Probe and )"
                         R"("screens/1" is ignored. Give each screen an id of its own.)"));
    EXPECT_EQ(FailureOf([&] { ui.OpenLoadingUI(99); }), "UIConfig is not find:99");
    EXPECT_THAT(ui.AllUIs(), IsEmpty());

    // This popup takes the key 10002 while its instance is number 10001. The tip opened next is
    // instance 10002 and needs the same key, so it is refused and the popup stays.
    Configure(10002, "Probe");
    ui.OpenPopupUI(10002);
    ExpectError("### OpenpTipsUI Error:10002");
    EXPECT_THROW(ui.OpenpTipsUI(1), Core::ArgumentError);
    EXPECT_EQ(ui.AllUIs().At(10002)->id(), 10002);
}

TEST_F(ScreenModuleTest, AScreenClosedWhileLoadingNeverOpensAndSparesItsSuccessor) {
    ui.OpenPopupUI(1);
    // Held so that it can be told to close again once its id belongs to another screen.
    const auto first = ui.AllUIs().At(1);
    ui.ClosePopUI(1);
    EXPECT_EQ(first->State(), GameUIState::PendingDestroy);
    ui.OpenPopupUI(1);
    ExpectError("CloseUIByInstanceId Error:Probe_10001");
    // A screen closes itself by instance name and not by id. Probe_10001 is no longer registered,
    // so this logs an error and spares the second screen.
    first->CloseSelf();
    RunFrame();
    EXPECT_THAT(hooks, ElementsAre("close 1", "destroy 1", "before 1", "open 1"));
    // The template has exactly one Image, so a single one in all shows that the abandoned load
    // left no objects behind.
    EXPECT_EQ(Host::FindComponents<Host::Image>().size(), 1);
    EXPECT_EQ(ui.AllUIs().At(1)->State(), GameUIState::Open);
}

TEST_F(ScreenModuleTest, AScreenThatClosesItselfBeforeOpeningIsNotOpenedAndKeepsNoListener) {
    std::weak_ptr<UILogicBase> closed;
    On("before 1", [&](UILogicBase& screen) {
        closed = screen.weak_from_this();
        screen.CloseSelf();
        // Added when the screen has closed already. Were the listener kept, the "late" event below
        // would reach its FAIL.
        screen.AddEventListener("late", Core::Bind(&screen, [](const std::string&, const Core::Value&) { FAIL(); }));
    });
    OpenPopups({1});
    VelkoEventDispatch::Send("late");
    EXPECT_THAT(hooks, ElementsAre("before 1", "close 1", "destroy 1"));
    EXPECT_THAT(tracked, Each(Not(HasSubstr("Open"))));
    EXPECT_TRUE(closed.expired());
}

TEST_F(ScreenModuleTest, AScreenThatFailsStaysRegisteredUntilItIsClosed) {
    ui.AddUIConfig({8, "Probe", "screens/none"});
    ui.AddUIConfig({9, "Probe", "screens/none"});
    On("before 1", [](UILogicBase&) { throw Core::Error("broken hook"); });
    ExpectError("Failed to load asset at path: screens/none");
    ExpectError(
        "#open ui error asset:screens/none NullReferenceError: Failed to LoadAssetAsync the prefab:screens/none");
    ExpectError("#open ui error asset:screens/1 Error: broken hook");
    ui.OpenPopupUI(9);
    // No frame has run, so 9 is still loading. It gets its close and destroy hooks without ever
    // having had a "before".
    ui.ClosePopUI(9);
    OpenPopups({8, 1});
    AllowError("Failed to LoadAssetAsync");
    AllowError("broken hook");
    EXPECT_THAT(Logged(Core::LogKind::Exception), SizeIs(3));
    EXPECT_THAT(TakeHooks(), ElementsAre("close 9", "destroy 9", "before 1"));
    EXPECT_EQ(ui.AllUIs().At(8)->State(), GameUIState::LoadFailed);
    EXPECT_EQ(ui.AllUIs().At(1)->State(), GameUIState::Init);

    // Closes from the latest opened back to 8, so screen 1 goes first. Screens stuck at Init or
    // LoadFailed get their closing hooks too.
    ui.PopUtilAfter(8);
    EXPECT_THAT(hooks, ElementsAre("close 1", "destroy 1", "close 8", "destroy 8"));
}

TEST_F(ScreenModuleTest, ScreensMayOpenAndCloseOthersWhileSeveralAreClosed) {
    // With 1 to 4 open, both closers below work down from 4 and reach 3, whose hook takes 2 away
    // and adds 5. The walk must not trip over the missing 2 nor close the new 5, so 1 and 5 remain
    // either way.
    On("close 3", [&](UILogicBase&) {
        ui.ClosePopUI(2);
        ui.OpenPopupUI(5);
    });
    const Core::Action closers[] = {[&] { ui.PopUtil(1); }, [&] { ui.PopUtilAfter(2); }};
    for (const Core::Action& close : closers) {
        OpenPopups({1, 2, 3, 4});
        close();
        EXPECT_THAT(ui.AllUIs().Keys(), ElementsAre(1, 5));
        ui.ClearAllUI();
    }

    // Screen 3 is closed first here. Its hook closes 2, whose two entries therefore stand between
    // "close 3" and "destroy 3". Screen 5 is requested during the clearing, survives it and opens
    // in the next frame.
    OpenPopups({3, 2, 1});
    TakeHooks();
    ui.ClearAllUI();
    RunFrame();
    EXPECT_THAT(hooks, ElementsAre("close 3", "close 2", "destroy 2", "destroy 3", "close 1", "destroy 1", "before 5",
                                   "open 5"));
    EXPECT_THAT(ui.AllUIs().Keys(), ElementsAre(5));
}

TEST_F(ScreenModuleTest, ClosingSurvivesWhatItsUndoActionsAndHooksDo) {
    OpenPopups({1, 2});
    TakeHooks();
    const auto screen = ui.AllUIs().At(1);
    const Object root = RootOf(1);
    // One action throws and the other must still run. That one adds a further action while the
    // actions are being worked through, and clears all screens, this half-closed one included.
    screen->AddRemoveAction([] { throw Core::Error("broken undo"); });
    screen->AddRemoveAction([&] {
        screen->AddRemoveAction([&] { hooks.emplace_back("late undo"); });
        ui.ClearAllUI();
    });
    On("close 1", [](UILogicBase&) { throw Core::Error("broken close"); });
    ExpectError("broken close");
    screen->CloseSelf();
    RunFrame();
    // Screen 2 goes before "close 1", so undo actions run ahead of OnClose. The one added late
    // still gets its turn before "destroy 1", and screen 1 closes just once although ClearAllUI
    // ran in the middle of it.
    EXPECT_THAT(hooks, ElementsAre("close 2", "destroy 2", "close 1", "late undo", "destroy 1"));
    EXPECT_THAT(ui.AllUIs(), IsEmpty());
    EXPECT_FALSE(root);
}

TEST_F(ScreenModuleTest, TheContextGivesBackOnlyWhatWasPutIn) {
    UILogicContext context;
    context.SetValue("count", 3);
    EXPECT_EQ(context.GetValue<int32_t>("count"), 3);
    // A key that was never set gives the type's default value. A value of another type is not
    // converted: the 3 stored as int32_t cannot be had as a float.
    EXPECT_EQ(context.GetValue<std::string>("other"), "");
    EXPECT_THROW(static_cast<void>(context.GetValue<float>("count")), Core::InvalidCastError);
}

TEST_F(ScreenModuleTest, TheResourceModuleLoadsTextsAndTemplatesAndNothingElse) {
    using namespace GameAssets;
    Package("table.json", R"({"UIConfig": [{"ID": 4, "UILogicClassName": "Shop", "AssetPath": "shop"}]})");
    // Assets are named without their ending, so "table" finds table.json. A missing one gives an
    // empty optional and an error in the log, not an exception.
    EXPECT_EQ(ResourceModule::LoadConfig<VelkoUIConfig>("table").value().UIConfig.at(0).AssetPath, "shop");
    ExpectError("没有加载到资源：none");
    EXPECT_FALSE(ResourceModule::LoadConfig<VelkoUIConfig>("none"));

    const auto prefab = Await(resources->GetAsset<GamePrefabAsset>("screens/1"));
    const auto text = Await(resources->GetTextAsset("table"));
    // Each asset type numbers its instances from 0, so both names end in 0.
    EXPECT_EQ(prefab->AssetInstanceName() + " " + text->AssetInstanceName(), "GamePrefabAsset_0 GameTextAsset_0");
    EXPECT_THAT(text->GetAssetInstance()->Text(), HasSubstr("Shop"));
    const Object instance = prefab->GetAssetInstance();
    prefab->Dispose();
    // A second Dispose and a sort order set afterwards must both pass quietly. The instance is
    // checked after a frame has run.
    prefab->Dispose();
    prefab->SetSortOder(3);
    RunFrame();
    EXPECT_FALSE(instance);

    // The key exists, but as a template and not as a text, so loading it as a text fails.
    EXPECT_EQ(FailureOf([&] { Await(resources->GetTextAsset("screens/1")); }), "Failed to instantiate the TextAsset.");
    EXPECT_THROW(Await(resources->GetAssetWithAttribute("table")), Core::NotImplementedError);
    EXPECT_THAT(FailureOf([&] { Await(resources->GetAsset<IGameAsset>("table")); }), StartsWith("Invalid asset type:"));
}

}  // namespace
