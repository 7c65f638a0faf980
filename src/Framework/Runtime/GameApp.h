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

/// The application object: the one way to every manager, and the master of game time. Main thread only.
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
    static inline int32_t m_pauseCount = 0;
};

}  // namespace Framework
