// The start-up, the ticks and the teardown. They know every manager, and so stand above them all, apart from the
// accessors through which the managers reach each other.

#include "Framework/Runtime/Basic/Coroutine/CoroutineManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/Http/HttpManager.h"
#include "Framework/Runtime/Basic/MailManager/MailManager.h"
#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/PersistentData/PersistentDataManager.h"
#include "Framework/Runtime/Basic/PurchaseManager/PurchaseManager.h"
#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/Basic/SceneGlobalManager/SceneGlobalManager.h"
#include "Framework/Runtime/Basic/SceneModule/SceneManager.h"
#include "Framework/Runtime/Basic/SocketNet/SocketNet_VelkoImAdapter.h"
#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"
#include "Framework/Runtime/Basic/TableModule/TableManager.h"
#include "Framework/Runtime/Basic/VaskGuild/GuildConfig.h"
#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/APP_Update.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/CheckAssetsState.h"
#include "Framework/Runtime/Logic/Modules/FrameworkExpand.h"
#include "Framework/Runtime/Logic/Modules/LanguageManager.h"
#include "Log/Runtime/VLog.h"
#include "core/text/Text.h"
#include "host/debug/DebugPanel.h"
#include "host/input/Input.h"
#include "host/loop/Time.h"
#include "host/loop/Wait.h"
#include "host/scene/Scene.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/ui/UIManager/VelkoUIModule.h"

namespace Framework {

using namespace std::chrono_literals;
using Host::Time;

namespace {

/// A restart closes no screen of the binding library: those that the code before it left open stay on top, with what
/// they showed, and the new edition looks lost.
void WarnOfScreensLeftOpen() {
    using Velko::UI::CN::VelkoUIModule;
    const auto& modules = Velko::Base::SDKModuleMananger::Instance();
    // `HasModule` is asked first, so that `GetModule` runs only for a module that is there.
    if (!modules.HasModule<VelkoUIModule>() || modules.GetModule<VelkoUIModule>()->AllUIs().empty()) return;
    const auto screens = modules.GetModule<VelkoUIModule>();
    std::vector<std::string> open;
    for (const auto& [id, screen] : screens->AllUIs()) {
        // An id can stand without a screen, and is then listed with "none".
        open.push_back(Core::Format("{0} ({1})", id, screen ? Core::TypeOf(*screen).FullName() : "none"));
    }
    VLog::LogWarning("GameApp: the restart finds screens of the code before it still open, which stay on top: ",
                     Core::Join(open, ", "),
                     ". The game closes them in its OnShutDown, with VelkoUIModule::Get().ClearAllUI().");
}

}  // namespace

// These are the fields that the boot scene fills. `m_startingUp` is run-time state and stays out.
VELKO_DESCRIBE(GameApp, Host::Component) {
    VELKO_FIELDS(m_config, m_event, m_data, m_coroutine, m_view, m_state, m_table, m_resources, m_scene, m_sound,
                 m_http, m_netWork, m_runTime, m_sdk, m_sceneGlobal, m_guild, m_mail, m_purchase, m_persistentData,
                 _monitor, m_LogoEN, m_logoCN, m_logoKR, m_logoTW, m_logoJP);
}

Core::Task<> GameApp::OnStarUp() {
    // Puts the start-up into the scope that `OnAppShutdown` cancels. It comes first, so that no
    // step below runs outside that scope.
    co_await m_startingUp.Join();
    Host::Input::SetMultiTouchEnabled(false);
    PublishManagers();
    // The registrations take the static accessors, which are empty on a first start until
    // `PublishManagers` has run.
    RegisterAllDataModules(Data);
    RegisterAllViewModules(View);
    RegisterAllStates(State);
    OnLanguageSetup();
    // The ticks can already reach the published managers during this wait, before
    // `OnStartupSetting` has activated the first state and made the connection.
    co_await SDK->InitVelkoSDK();
    OnStartupSetting();
}

// Copies the authored references to the static accessors and starts some managers on the way. What
// a start call reaches through an accessor has to be published above it. A restart does not show a
// wrong order, because the accessors still hold their managers from the start before.
void GameApp::PublishManagers() {
    Config = m_config;
    Event = m_event;
    Data = m_data;
    CoroutineSystem = m_coroutine;
    View = m_view;
    State = m_state;
    Table = m_table;
    Resources = m_resources;
    Scene = m_scene;
    Sound = m_sound;
    Sound->OnInit();

    Http = m_http;
    NetWork = m_netWork;
    GuildConfig = m_guild;
    Mail = m_mail;
    RunTime = m_runTime;
    SDK = m_sdk;
    SDK->Init();
    ConnectCrashReporter();
    // `Analytics` is read once, here, after `SDK->Init`; the alarm stays bound to the object found
    // now.
    NetWork->onAlarm = Core::Bind(SDK->Analytics, &SDKAnalytics::Track);

    SceneGlobal = m_sceneGlobal;
    SceneGlobal->OnInit();
    Purchase = m_purchase;
    PersistentData = m_persistentData;
    PersistentData->OnInit();
}

void GameApp::ConnectCrashReporter() const {
    // The first four hooks bind to the reporter as it is at this moment. The last one looks it up
    // at each call, and answers false while there is no SDK or no reporter.
    const std::shared_ptr<SDKFirebase> reporter = m_sdk->FirebaseSDK;
    VLog::SetHooks(
        {.FirebaseReportExceptionAction = Core::Bind(reporter, &SDKFirebase::ReportException),
         .FirebaseReportLogAction = Core::Bind(reporter, &SDKFirebase::ReportLog),
         .FirebaseSetUserIdAction = Core::Bind(reporter, &SDKFirebase::SetUserId),
         .FirebaseSetCustomKeyAction = Core::Bind(reporter, &SDKFirebase::SetCustomKey),
         .FirebaseIsInitSuccess = [] { return SDK && SDK->FirebaseSDK && SDK->FirebaseSDK->IsInitSuccess; }});
}

void GameApp::RegisterAllDataModules(Host::Ref<DataModuleManager> manager) {
    manager->RegisterDataModule(std::make_shared<LanguageDataModule>());
}

// Runs again at each restart, where the new records replace those of the same ids. `Dont` keeps
// `ForceDestroyView` from destroying the two objects, which come from the pool and not from a
// template path.
void GameApp::RegisterAllViewModules(Host::Ref<ViewModuleManager> manager) {
    const Host::Ref<UIPool> pool = manager->Pool();
    manager->RegisterViewModule(std::make_shared<ViewModuleData>(ViewName::CheckAssetsViewModule, pool->m_checkAssetsUI,
                                                                 DestoryType::Dont, false));
    manager->RegisterViewModule(std::make_shared<ViewModuleData>(ViewName::NetLoadingViewModule, pool->m_netloadingUI,
                                                                 DestoryType::Dont, true));
}

// The teardown unregisters every state, so a restart has to register this one anew before
// `OnStartupSetting` activates it.
void GameApp::RegisterAllStates(Host::Ref<State::StateManager> manager) {
    manager->RegisterState(std::make_shared<CheckAssetsState>());
}

// The logo does not follow the language: the CN one is shown and the other four are hidden.
void GameApp::OnLanguageSetup() const {
    LanguageManager::Instance().CheckLanguage();
    m_logoCN->SetActive(true);
    for (const auto& logo : {m_LogoEN, m_logoKR, m_logoTW, m_logoJP}) logo->SetActive(false);
}

void GameApp::OnStartupSetting() const {
    const auto serverKind = static_cast<NetWork::NetWorkUsingType>(Config->GetInt(GameAppConfigNames::ServerType));
    NetWork->m_netWorkUsingType = serverKind;
    // Set before the panel is decided on: any server type but `Release` starts it.
    SDK->IsRelease = serverKind == NetWork::NetWorkUsingType::Release;
    if (!SDK->IsRelease) Host::DebugPanel::Start();
    _monitor->SetActive(false);
    // Comes after the server type and `IsRelease`, so that the state finds both set when it
    // becomes active.
    FrameworkExpand::ActiveState(State, StateName::CheckAssetsState);
    // If activating the state throws, this is not reached and `SocketNet` stays null, which the
    // teardown allows for.
    SocketNet = std::make_shared<SocketNet::SocketNet_VelkoImAdapter>();
    SocketNet->Init();
}

// The calls are not guarded one by one: what a manager throws ends the tick for those after it.
void GameApp::OnUpdate() {
    if (Event) Event->OnUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
    if (View) View->OnUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
    if (State) State->OnUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
    if (SDK) SDK->OnUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
    // Gets unscaled time alone, so it goes on counting during a pause, when the scaled delta is 0.
    if (PersistentData) PersistentData->OnUpdate(Time::UnscaledDeltaTime());
}

void GameApp::OnLateUpdate() {
    if (View) View->OnLateUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
    if (State) State->OnLateUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void GameApp::OnFixedUpdate() {
    if (RunTime) RunTime->OnFixedUpdate();
}

void GameApp::OnAppFocus(bool hasFocus) {
    if (State) State->OnAppFocus(hasFocus);
}

void GameApp::OnAppPause(bool pauseStatus) {
    if (State) State->OnAppPause(pauseStatus);
}

// Works on the authored fields, not on the accessors, since a start-up that failed may have left
// some of those empty.
void GameApp::OnAppShutdown() {
    // Comes before the steps, so that a start-up still waiting for the SDK cannot go on to
    // activate a state and connect while the managers are being emptied.
    m_startingUp.Cancel();
    APP_Update::Instance().Stop();

    // The order counts. States and screens shut down while the data modules and event
    // registrations are still there for their closing code. The states are unregistered only
    // later, after the sound and the coroutine tasks.
    const Core::Action steps[] = {
        [this] { m_resources->StopUpdate(); },
        [this] { m_state->OnShutDown(); },
        [this] { m_view->OnShutDown(); },
        [this] { m_runTime->OnShutDown(); },
        [this] { m_data->UnRegisterAllDataModule(); },
        [this] { m_event->UnRegisterAllEvent(); },
        [this] { m_sound->OnDeInit(); },
        [this] { m_coroutine->RemoveAllTask(); },
        [this] { m_state->UnRegisterAllState(); },
        [this] { m_table->SetITableManager(nullptr); },
        [this] { m_sceneGlobal->OnDeInit(); },
        [this] { m_persistentData->OnDeInit(); },
        [] {
            // The connection is missing after a start-up that ended early. The local copy keeps it
            // alive through `DeInit`, even if something called from there resets `SocketNet`.
            if (const auto connection = SocketNet) connection->DeInit();
        },
    };
    for (const Core::Action& step : steps) Core::Guarded(step);
    // Stands outside the guarded steps, so the connection is dropped even when its `DeInit`
    // throws.
    SocketNet = nullptr;
}

Core::Task<> GameApp::OnRestart() {
    // The cover goes up before the first wait, so that it hides the scene change as well as the
    // teardown.
    m_view->Pool()->m_checkAssetsUI->SetActive(true);
    co_await Host::Delay(300ms);
    co_await Host::LoadScene("CheckAssets");
    // Nothing waits between here and the SDK's initialisation in `OnStarUp`, so no tick finds the
    // managers emptied and not yet registered again.
    OnAppShutdown();
    // Asked only after the teardown, in which the game has its chance to close these screens; what
    // is listed is what remains.
    WarnOfScreensLeftOpen();
    // Not awaited: the restart ends while the start-up may still be waiting, and a later teardown
    // can cancel it through its scope.
    OnStarUp();
}
}  // namespace Framework
