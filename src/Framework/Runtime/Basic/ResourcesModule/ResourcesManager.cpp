/*
 * Brings downloadable content up to date and reports the progress through the caller's handlers.
 * `CheckUpdate` stops any earlier run and starts `OnCheckUpdate`, where `Check` initializes the
 * delivery, refreshes the catalogs, fetches the key list and measures the download. `OnDownAssets`
 * then fetches the content at once or is left for after a prompt, depending on the network and
 * size. Meanwhile `OnUpdate` polls `_state` and `m_downHandle` to report progress. The coroutines
 * all join `m_updating` first, which is what `StopUpdate` cancels.
 */
#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"

#include "Framework/Runtime/Basic/Base/PathManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/Http/HttpManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "Log/Runtime/VLog.h"
#include "core/ScopeExit.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/loop/Wait.h"
#include "host/system/Application.h"

namespace Framework {
namespace {

using namespace std::chrono_literals;
using Host::NetworkReachability;

// Compared with bytes / 1024 / 1024 and inclusive: 10485760 bytes go ahead off wifi, one byte more
// asks first.
constexpr float MostMegabytesUnasked = 10;

/// Of "hotUpdateConfig.json", whose keys and labels are a few lines.
constexpr size_t MostListBytes = 1 << 20;

bool IsOnWifi() { return Host::Application::InternetReachability() == NetworkReachability::LocalAreaNetwork; }

CdnType Kind() { return static_cast<CdnType>(GameApp::Config->GetInt(GameAppConfigNames::CdnType)); }
std::string Channel() { return GameApp::Config->GetString(GameAppConfigNames::ChannelName); }

/// One of the addresses for this build of the app.
std::string AddressOf(std::string (PathManager::*address)(CdnType, std::string_view, std::string_view) const) {
    return (PathManager::Instance().*address)(Kind(), Channel(),
                                              Logic::Platform::PlatformHelper::Instance().GetVersion());
}

/// Each version of the app has a folder of its own, and all of them share the floor of the channel and its kind,
/// whatever server they come from, so that an app update never brings back content older than what was installed.
void SetContentFolders() {
    Host::AssetDelivery::SetRemoteFolder(AddressOf(&PathManager::GetContentUrl),
                                         Core::Format("{0}_{1}", Channel(), Kind()));
}

/// Releases the handle when the block is left, be it by a failure or by the teardown.
auto Releasing(Host::OperationHandle handle) {
    return Core::ScopeExit([handle] { Host::AssetDelivery::Release(handle); });
}

}  // namespace

VELKO_DESCRIBE(ResourcesManager, Host::Component) {}

void ResourcesManager::CheckUpdate(UpdateHandlers handlers) {
    // The old run is stopped before the handlers are swapped, so it cannot report to the new ones.
    StopUpdate();
    m_handlers = std::move(handlers);
    // The task is not awaited here: its outcome reaches the caller through the handlers alone.
    OnCheckUpdate();
}

void ResourcesManager::StopUpdate() {
    // Cancelled before its handle is released, so the run does not go on to use a released
    // download.
    m_updating.Cancel();
    ReleaseDownload();
    _state = UpdateState::Idle;
}

Core::Task<> ResourcesManager::OnCheckUpdate() {
    co_await m_updating.Join();
    VLog::Log("开始检查是否需要更新!");
    _state = UpdateState::Checking;
    m_downKeys.clear();
    m_totalDownloadSize = 0;

    const Ending ending = co_await Check();
    // Only `Measured` leads on to a download. The other endings finish here: nothing to download
    // counts as success and calls `checkFinish` with false, while a failure is told by
    // `updateFinished` alone.
    if (ending.kind != Ending::Kind::Measured) {
        VLog::Log(ending.text);
        _state = UpdateState::Idle;
        const bool succeeded = ending.kind == Ending::Kind::NothingToDownload;
        if (succeeded && m_handlers.checkFinish) m_handlers.checkFinish(false, 0);
        co_return Finish(succeeded);
    }
    if (IsOnWifi()) VLog::Log("网络用的局域网 wifi");
    if (IsOnWifi() || static_cast<float>(m_totalDownloadSize) / 1024 / 1024 <= MostMegabytesUnasked) {
        co_await OnDownAssets();
    } else if (m_handlers.downPrompt) {
        // This run ends with the question, and `_state` stays `Checking`, from which `OnUpdate`
        // can still notice the first bytes of a download started afterwards.
        m_handlers.downPrompt(m_totalDownloadSize);
    }
}

Core::Task<ResourcesManager::Ending> ResourcesManager::Check() {
    co_await m_updating.Join();
    using enum Ending::Kind;
    const Ending nothingListed{NothingToDownload, "检查本地资源,无资源可下载!"};
    const Ending listNotFetched{Failure, "download hotUpdateConfigUrl Fail!"};

    const bool isBuildIn = GameApp::Config->GetBool(GameAppConfigNames::IsBuildIn);
    // The folders are set before the delivery is initialized, and built-in content skips them. A
    // failure to work out the addresses ends the check like a list that was not fetched.
    if (!isBuildIn && !Core::Guarded(SetContentFolders)) co_return listNotFetched;

    const auto initializing = InitializeAsync(false);
    // The handle is still asked for its success after the await, so it is released on leaving the
    // coroutine, whichever return is taken.
    const auto releaseInitializing = Releasing(initializing);
    co_await initializing;
    if (!initializing.Succeeded()) co_return {Failure, "AssetDelivery.InitializeAsync Fail!"};
    if (isBuildIn) co_return {NothingToDownload, "资源在包内，不需要检查!"};

    if (const auto failure = co_await RefreshCatalogs()) co_return *failure;

    const auto keys = co_await FetchKeys();
    if (!keys) co_return listNotFetched;
    m_downKeys = *keys;
    if (m_downKeys.empty()) co_return nothingListed;

    // Measured only after the catalogs are refreshed, so that the size is that of the current
    // content.
    const auto measuring = GetDownloadSizeAsync(m_downKeys);
    const auto releaseMeasuring = Releasing(measuring);
    m_totalDownloadSize = co_await measuring;
    if (!measuring.Succeeded()) co_return {Failure, "AssetDelivery.GetDownloadSizeAsync Fail!"};
    // A size of zero means that the listed content needs no download.
    co_return m_totalDownloadSize < 1 ? nothingListed : Ending{Measured, {}};
}

/// None when the catalogs are up to date.
Core::Task<std::optional<ResourcesManager::Ending>> ResourcesManager::RefreshCatalogs() {
    co_await m_updating.Join();
    const auto checking = CheckForCatalogUpdates(false);
    const auto releaseChecking = Releasing(checking);
    const std::vector<std::string> outdated = co_await checking;
    if (!checking.Succeeded()) co_return Ending{Ending::Kind::Failure, "AssetDelivery.CheckForCatalogUpdates Fail!"};
    if (outdated.empty()) co_return std::nullopt;
    if (Host::Application::InternetReachability() == NetworkReachability::None)
        co_return Ending{Ending::Kind::Failure, "网络未连接"};

    VLog::Log("有检测到更新Catalog");
    // The first try starts at once, and the wait comes only between tries. The guard inside the
    // body releases a failed try's handle before that wait begins.
    for (;; co_await Host::Delay(500ms)) {
        const auto updating = UpdateCatalogs(outdated, false);
        const auto releaseUpdating = Releasing(updating);
        co_await updating;
        if (updating.Succeeded()) co_return std::nullopt;
        // A catalog that finds no room waits for it as the download does, and the one held stays in force meanwhile.
        if (!updating.LackedRoom() || !MayTryAgain())
            co_return Ending{Ending::Kind::Failure, "AssetDelivery.UpdateCatalogs Fail!"};
    }
}

/// None when the list cannot be fetched, or is no list. Whatever goes wrong, memory among it, ends as a failed fetch.
Core::Task<std::optional<std::vector<std::string>>> ResourcesManager::FetchKeys() {
    co_await m_updating.Join();
    HotUpdateConfig config;
    const auto read = [&config](const Host::HttpResponse& response) {
        // An unsuccessful response leaves `config` as constructed, and no exception is raised for
        // it.
        if (!response.Succeeded()) return;
        // Read as a tree of tokens, the text would take some thirty times its size.
        if (response.body.size() > MostListBytes) {
            throw Core::FormatError(
                Core::Format("The content list has more than {0} bytes, and is not read.", MostListBytes));
        }
        config = Core::Json::Deserialize<HotUpdateConfig>(response.Text());
    };
    try {
        co_await GameApp::Http->OnGet(AddressOf(&PathManager::GetHotUpdateConfigUrl), read);
    } catch (...) {
        VLog::LogException(Core::CurrentFailure());
        // With the list reset, a throw gives the caller the same empty answer as no list, which
        // `Check` turns into a failure.
        config.hotUpdateList.reset();
    }
    co_return config.hotUpdateList;
}

Core::Task<> ResourcesManager::OnDownAssets() {
    co_await m_updating.Join();
    if (m_handlers.updatePrepare) m_handlers.updatePrepare();
    for (;; co_await Host::Delay(500ms)) {
        // The handle of the previous try is released before it is overwritten, since
        // `m_downHandle` is the only member that keeps it for `StopUpdate`.
        ReleaseDownload();
        m_downHandle = DownloadDependenciesAsync(m_downKeys, Host::MergeMode::Union, false);
        co_await m_downHandle;
        if (m_downHandle.Succeeded() || !MayTryAgain()) break;
    }
    // Read before the handle is released, as the result is needed for both reports below.
    const bool succeeded = m_downHandle.Succeeded();
    ReleaseDownload();
    _state = UpdateState::Idle;
    // The full amount is reported here, because `OnUpdate` skips a handle that is done and any
    // amount that reaches the total.
    if (succeeded && m_handlers.downloadProgressCallback)
        m_handlers.downloadProgressCallback(1, m_totalDownloadSize, m_totalDownloadSize);
    Finish(succeeded);
}

void ResourcesManager::Finish(bool succeeded) {
    if (m_handlers.updateFinished) m_handlers.updateFinished(succeeded);
}

// Asked anew after each failed try, so a change of network or of the user's consent counts from
// the next one.
bool ResourcesManager::MayTryAgain() const { return IsOnWifi() || AgreeNotReachableDownload; }

void ResourcesManager::ReleaseDownload() {
    // The test lets callers release without knowing whether a download was ever started.
    if (m_downHandle.IsValid()) Release(m_downHandle);
}

void ResourcesManager::OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {
    if (_state == UpdateState::Checking) {
        if (m_handlers.checkProgress) m_handlers.checkProgress(0);
        // During the check itself no download handle is held, so this waits until `OnDownAssets`
        // has started one and its first byte has arrived.
        if (!m_downHandle.IsValid() || m_downHandle.GetDownloadStatus().downloadedBytes < 1) return;
        _state = UpdateState::Downloading;
        if (m_handlers.checkFinish) m_handlers.checkFinish(true, static_cast<float>(m_totalDownloadSize));
    } else if (_state == UpdateState::Downloading && m_handlers.downloadProgressCallback && !m_downHandle.IsDone()) {
        // A try counts only what is still missing, so the difference is what the earlier ones have fetched.
        const Host::DownloadStatus status = m_downHandle.GetDownloadStatus();
        // With 100 bytes in all and 30 fetched by an earlier try, a new try has a total of 70; at
        // 10 downloaded, that gives 10 + (100 - 70) = 40, reported as 0.4.
        const int64_t current = status.downloadedBytes + (m_totalDownloadSize - status.totalBytes);
        if (current >= m_totalDownloadSize) return;
        m_handlers.downloadProgressCallback(static_cast<float>(current) / static_cast<float>(m_totalDownloadSize),
                                            current, m_totalDownloadSize);
    }
}

void ResourcesManager::SwitchToPreReleaseCdn() {
    VLog::Log("SwitchToPreReleaseCdn");
    // From here on `LoadFunc` decides the address by which a location is loaded.
    SetInternalIdTransformFunc(LoadFunc);
}

std::string ResourcesManager::LoadFunc(const Host::ResourceLocation& location) {
    using Kind = Host::ResourceLocation::Kind;
    if ((location.kind == Kind::Bundle || location.kind == Kind::Catalog) && location.internalId.starts_with("http")) {
        return ReplaceUrl(location.internalId);
    }
    // Of the remaining locations only the main catalog's hash is redirected, so that it comes from
    // the same server as the catalog; the others keep their id.
    if (location.primaryKey != MainCatalogHashKey) return location.internalId;
    VLog::Log("LoadFunc , key = ", location.primaryKey);
    return ReplaceUrl(location.internalId);
}

std::string ResourcesManager::ReplaceUrl(const std::string& internalId) {
    const PathManager& paths = PathManager::Instance();
    // Only the release server's address is exchanged, and the rest of the id, such as the path
    // after it, is kept.
    std::string replaced =
        Core::Replace(internalId, paths.GetCdnUrl(CdnType::Release), paths.GetCdnUrl(CdnType::Debug));
    VLog::Log("replace url , internalId=", internalId, " addressKey=", replaced);
    return replaced;
}

}  // namespace Framework
