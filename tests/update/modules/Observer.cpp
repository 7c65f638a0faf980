// A game that only notes, as "game: ...", what the framework does to it.

#include "Framework/Runtime/Basic/Coroutine/CoroutineManager.h"
#include "Framework/Runtime/Basic/DataModule/DataModuleManager.h"
#include "Framework/Runtime/Basic/PersistentData/PersistentDataManager.h"
#include "Framework/Runtime/Basic/State/StateManager.h"
#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/Console.h"
#include "core/ScopeExit.h"
#include "host/loop/Wait.h"
#include "host/system/Settings.h"
#include "host/ui/RectLayout.h"

namespace HotFix {
namespace {

using namespace Framework;
using Bus = Host::Ref<EventSystemManager>;

constexpr int32_t OwnId = 100;

void Note(const std::string& what) {
    Core::Console::Log("game: " + what);
    if (Host::Settings::Find("test.throwsAt") == what) throw Core::Error("thrown on purpose");
}

struct Playing final : State::State {
    int32_t GetName() const override { return OwnId; }
    void OnEnter() override {}
    void OnUpdate(float, float) override { Note("state update"); }
    void OnLateUpdate(float, float) override { Note("state late"); }
    void OnShutDown() override { Note("state shutdown"); }
    void OnAppFocus(bool hasFocus) override { Note(Core::Format("state focus {0}", hasFocus)); }
    void OnAppPause(bool paused) override { Note(Core::Format("state pause {0}", paused)); }
    void OnExit() override { Note("state exit"); }
    void RegisterEvents(Bus) override {}
    void UnRegisterEvents(Bus) override { Note("state unregistered"); }
};

struct Screen final : BaseViewModule {
    void OnCreate(const Core::Value&) override {}
    void OnOpen(const Core::Value&) override {}
    void OnClose() override { Note("screen closed"); }
    void OnDelete() override {}
    void OnUpdate(float, float) override { Note("screen update"); }
    void OnLateUpdate(float, float) override { Note("screen late"); }
    void RegisterEvents(Bus) override {}
    void UnRegisterEvents(Bus) override {}
};

struct Data final : IDataModule {
    int32_t GetName() const override { return OwnId; }
    void RegisterEvents(Bus) override {}
    void UnRegisterEvents(Bus) override { Note("data unregistered"); }
    void Clear() override {}
};

struct Save final : PersistentDataBase {
    std::string CollectionName() const override { return "Save"; }
    void OnCreate() override {}
    void OnInit() override {}

    int32_t starts = 0;
};
VELKO_DERIVED_RECORD(Save, PersistentDataBase, starts)

Host::Routine Idle() {
    const Core::ScopeExit stopped([] { Note("routine stopped"); });
    co_await Host::Until([] { return false; });
}

}  // namespace

class Main {
    VELKO_CLASS(Main);

    void OnStarUp() {
        GameApp::PersistentData->SetUserId(1);
        const auto save = GameApp::PersistentData->RegisterLocalData<Save>("Save");
        Note(Core::Format("edition {0}, start {1}", EDITION, ++save->starts));
        save->Dirty();

        const auto screen = Host::SceneObject::Create("Screen");
        screen->AddComponent<Host::RectLayout>();
        screen->AddComponent<Screen>();
        GameApp::View->RegisterViewModule(
            std::make_shared<ViewModuleData>(OwnId, screen, DestoryType::Immediate, false));
        GameApp::View->OpenView(OwnId);
        GameApp::State->RegisterState(std::make_shared<Playing>());
        GameApp::State->ActiveState(OwnId);
        GameApp::Data->RegisterDataModule(std::make_shared<Data>());
        GameApp::CoroutineSystem->AddTask(CoroutineName::System, Idle());

        const auto dropped = std::shared_ptr<void>(nullptr, [](void*) { Note("handler dropped"); });
        GameApp::Event->RegisterEvent(OwnId, [dropped](int32_t, const auto&) { Note("event"); });
        GameApp::Event->RegisterEvent(LocalMessageName::CC_PreloadUIProgressComplete,
                                      [](int32_t, const auto&) { Note("bar full"); });
    }

    void OnShutDown() { Note("entry shutdown"); }
};

VELKO_DESCRIBE(Main) {
    type.Method("OnStarUp", &Main::OnStarUp);
    type.Method("OnShutDown", &Main::OnShutDown);
}

}  // namespace HotFix
