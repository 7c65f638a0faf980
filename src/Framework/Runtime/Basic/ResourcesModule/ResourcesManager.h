#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/delivery/AssetDelivery.h"
#include "host/scene/Component.h"

namespace Framework {

/// What "hotUpdateConfig.json" holds: the keys and labels that are downloaded before the game starts.
struct HotUpdateConfig {
    std::optional<std::vector<std::string>> hotUpdateList;
};
VELKO_RECORD(HotUpdateConfig, hotUpdateList)

/// The one door to the game's content: every operation of `Host::AssetDelivery`, as it is.
///
///     const auto handle = GameApp::Resources->LoadAssetAsync<Host::Template>(key);
///     if (const auto loaded = co_await handle) Host::Instantiate(*loaded);
///     GameApp::Resources->Release(handle);
///
/// It also runs the start-up's update of that content, for the update screen.
class ResourcesManager : public Host::Component, public Host::AssetDelivery {
    VELKO_CLASS(ResourcesManager);

public:
    /// Any of them may be empty. Sizes are in bytes.
    struct UpdateHandlers {
        Core::Delegate<void(float progress)> checkProgress;

        /// Says that an update is needed only when its first bytes have come, and not at all when it ends before that.
        Core::Delegate<void(bool isUpdate, float size)> checkFinish;

        /// The download is too large to start without Wi-Fi. The check ends here, and `OnDownAssets` goes on.
        Core::Delegate<void(int64_t size)> downPrompt;
        Core::Action updatePrepare;
        Core::Delegate<void(float progress, int64_t current, int64_t total)> downloadProgressCallback;
        Core::Delegate<void(bool succeeded)> updateFinished;
    };

    /// Brings the catalogs up to date, and downloads what this version of the app lists. Each check reaches one ending,
    /// `downPrompt` or `updateFinished`, unless it is stopped.
    void CheckUpdate(UpdateHandlers handlers);

    /// Tries again every 500 ms, without limit, while on Wi-Fi or once the user has agreed.
    Core::Task<> OnDownAssets();

    /// Ends a check or a download that is under way, without calling anybody.
    void StopUpdate();

    /// Reports the update's progress.
    void OnUpdate(float deltaTime, float unscaledDeltaTime);

    /// From now on, content that lies on the release server is fetched from the debug server.
    void SwitchToPreReleaseCdn();
    [[nodiscard]] static std::string LoadFunc(const Host::ResourceLocation& location);
    [[nodiscard]] static std::string ReplaceUrl(const std::string& internalId);

    bool AgreeNotReachableDownload = false;  ///< The user has agreed to download without Wi-Fi. Never reset.

private:
    enum class UpdateState : int32_t { Idle = -1, Checking, Downloading };

    /// How a check ends. A failure's text is for the log.
    struct Ending {
        enum class Kind { Failure, NothingToDownload, Measured } kind;
        std::string text;
    };

    Core::Task<> OnCheckUpdate();
    Core::Task<Ending> Check();
    Core::Task<std::optional<Ending>> RefreshCatalogs();
    Core::Task<std::optional<std::vector<std::string>>> FetchKeys();
    void Finish(bool succeeded);
    void ReleaseDownload();

    /// On Wi-Fi, or once the user has agreed, a failed download is tried again every 500 ms.
    [[nodiscard]] bool MayTryAgain() const;

    Core::Scope m_updating;
    Host::OperationHandle m_downHandle;
    UpdateHandlers m_handlers;
    int64_t m_totalDownloadSize = 0;
    std::vector<std::string> m_downKeys;
    UpdateState _state = UpdateState::Idle;
};

}  // namespace Framework
