#pragma once

#include <cstdint>
#include <memory>

#include "host/scene/Component.h"

namespace Framework {

// The managers reach each other through this header, so it only declares them.
// clang-format off
class CoroutineManager;
class DataModuleManager;
class EventSystemManager;
class GameAppConfigManager;
class PersistentDataManager;
class ResourcesManager;
class RunTimeManager;
class SceneGlobalManager;
class SDKManager;
class SoundManager;
class TableManager;
class ViewModuleManager;
namespace Http { class HttpManager; }
namespace MailManager { class MailManager; }
namespace NetWork { class NetWorkManager; }
namespace PurchaseManager { class PurchaseManager; }
namespace SceneModule { class SceneManager; }
namespace SocketNet { class ISocketNet; }
namespace State { class StateManager; }
namespace VaskGuild { class GuildConfig; }
// clang-format on

/// The application object: it starts, ticks and tears down the managers, is the one way to each of them, and is the
/// master of game time. Main thread only.
class GameApp : public Host::Component {
    VELKO_CLASS(GameApp);

public:
    // Each is empty until the start-up publishes it, and keeps its manager through a teardown.
    static inline Host::Ref<GameAppConfigManager> Config;
    static inline Host::Ref<EventSystemManager> Event;
    static inline Host::Ref<DataModuleManager> Data;
    static inline Host::Ref<CoroutineManager> CoroutineSystem;
    static inline Host::Ref<ViewModuleManager> View;
    static inline Host::Ref<State::StateManager> State;
    static inline Host::Ref<TableManager> Table;
    static inline Host::Ref<ResourcesManager> Resources;
    static inline Host::Ref<SceneModule::SceneManager> Scene;
    static inline Host::Ref<SoundManager> Sound;
    static inline Host::Ref<Http::HttpManager> Http;
    static inline Host::Ref<NetWork::NetWorkManager> NetWork;
    static inline Host::Ref<RunTimeManager> RunTime;
    static inline Host::Ref<SDKManager> SDK;
    static inline Host::Ref<SceneGlobalManager> SceneGlobal;
    static inline Host::Ref<VaskGuild::GuildConfig> GuildConfig;
    static inline Host::Ref<MailManager::MailManager> Mail;
    static inline Host::Ref<PurchaseManager::PurchaseManager> Purchase;
    static inline Host::Ref<PersistentDataManager> PersistentData;

    /// The long connection: made at the end of each start-up, and dropped by each teardown.
    static inline std::shared_ptr<SocketNet::ISocketNet> SocketNet;

    /// Publishes and starts the managers in their fixed order, and returns at the first wait; the update check follows.
    /// A step that throws ends it there. A teardown calls it off.
    Core::Task<> OnStarUp();

    // The ticks. They skip the managers that a failed start-up never published.
    void OnUpdate();
    void OnLateUpdate();
    void OnFixedUpdate();
    void OnAppFocus(bool hasFocus);
    void OnAppPause(bool pauseStatus);

    /// Ends the game and empties the managers, in their fixed order. A step that throws is logged, and the rest run.
    void OnAppShutdown();

    /// Covers the game with the update screen, and after 300 ms runs the teardown and the start-up, within one frame.
    Core::Task<> OnRestart();

    // What the framework itself registers at each start-up.
    static void RegisterAllMessage(Host::Ref<EventSystemManager> /*manager*/) {}
    static void RegisterAllDataModules(Host::Ref<DataModuleManager> manager);
    static void RegisterAllViewModules(Host::Ref<ViewModuleManager> manager);
    static void RegisterAllStates(Host::Ref<State::StateManager> manager);

    /// The wanted scale. Assigning it applies nothing; `SetTimeScale` does.
    static inline float TimeScale = 1;

    /// Applies at once, or when the pause ends.
    static void SetTimeScale(float value);

    /// Pauses are counted, and time stands still from the first until the last is taken back. The count has no lower
    /// bound: a resume too many makes the next pause do nothing.
    static void SetPause(bool value);
    [[nodiscard]] static bool IsPause() { return m_pauseCount > 0; }

    static void Quit();

private:
    void PublishManagers();
    void ConnectCrashReporter() const;
    void OnLanguageSetup() const;
    void OnStartupSetting() const;

    static inline int32_t m_pauseCount = 0;

    Core::Scope m_startingUp;

    // Authored in the boot scene.
    Host::Ref<GameAppConfigManager> m_config;
    Host::Ref<EventSystemManager> m_event;
    Host::Ref<DataModuleManager> m_data;
    Host::Ref<CoroutineManager> m_coroutine;
    Host::Ref<ViewModuleManager> m_view;
    Host::Ref<State::StateManager> m_state;
    Host::Ref<TableManager> m_table;
    Host::Ref<ResourcesManager> m_resources;
    Host::Ref<SceneModule::SceneManager> m_scene;
    Host::Ref<SoundManager> m_sound;
    Host::Ref<Http::HttpManager> m_http;
    Host::Ref<NetWork::NetWorkManager> m_netWork;
    Host::Ref<RunTimeManager> m_runTime;
    Host::Ref<SDKManager> m_sdk;
    Host::Ref<SceneGlobalManager> m_sceneGlobal;
    Host::Ref<VaskGuild::GuildConfig> m_guild;
    Host::Ref<MailManager::MailManager> m_mail;
    Host::Ref<PurchaseManager::PurchaseManager> m_purchase;
    Host::Ref<PersistentDataManager> m_persistentData;
    Host::Ref<Host::SceneObject> _monitor;
    Host::Ref<Host::SceneObject> m_LogoEN;
    Host::Ref<Host::SceneObject> m_logoCN;
    Host::Ref<Host::SceneObject> m_logoKR;
    Host::Ref<Host::SceneObject> m_logoTW;
    Host::Ref<Host::SceneObject> m_logoJP;
};

}  // namespace Framework
