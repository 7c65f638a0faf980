/*
 * Drives the update screen from the version check to the loaded game. CheckVersion leads to
 * UpdateResources, or to a tip that offers an update of the app; UpdateResources checks and
 * downloads the content, and LoadRunTime then loads the code. Failures open a tip whose button
 * repeats the step. SwitchState sets the text and the bar for each stage, and OnUpdate animates
 * them by m_state and m_isPlaying. One tip serves all questions, so its button actions are
 * replaced each time it opens.
 */
#include "Framework/Runtime/Logic/Modules/CheckAssets/CheckAssetsViewModule.h"

#include <algorithm>

#include "Framework/Runtime/Basic/Base/PathManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/APP_Update.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/AppVersion.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/EventArgsPreloadProgress.h"
#include "Framework/Runtime/Logic/Platform/AndroidDownloadManager.h"
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "Framework/Runtime/Logic/Utility/Layout.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "Log/Runtime/VLog.h"
#include "host/loop/Time.h"
#include "host/system/Application.h"

namespace Framework {
namespace {

using Self = CheckAssetsViewModule;
using Point = UpdateCheckPoint;

/// The ids of `CheckAssetsStaticData`.
namespace TextId {
// The numbers must match the rows of the asset, as an id without a row shows as an empty text.
constexpr int32_t CheckingVersion = 1;
constexpr int32_t Downloading = 2;
constexpr int32_t Loading = 3;
constexpr int32_t Version = 5;
constexpr int32_t Error = 6;
constexpr int32_t DownloadPrompt = 7;
constexpr int32_t Ok = 8;
constexpr int32_t UpdateOffer = 9;
constexpr int32_t Title = 10;
constexpr int32_t CheckingContent = 11;
constexpr int32_t Retry = 12;
constexpr int32_t Preparing = 13;
constexpr int32_t Skip = 14;
}  // namespace TextId

constexpr float _checkUpdateInterval = 0.5F;
// Bar lengths per second: from 0 to the first target of 0.8 takes about 0.4 seconds.
constexpr float _curPreloadSpeed = 2;

// 1572864 bytes give "1.50MB". Takes whole numbers as well as the float size that SwitchState
// gets.
std::string Megabytes(auto bytes) { return Core::Format("{0:0.00}MB", static_cast<float>(bytes) / 1024 / 1024); }

std::string Channel() { return GameApp::Config->GetString(GameAppConfigNames::ChannelName); }

bool CanDownloadPackage() {
    using Velko::Base::VelkoAblilty;
    // Without a cloud configuration the download counts as enabled, but the channel must allow it
    // in either case.
    const auto remote = VelkoAblilty::CloudConfigAbility()->CloudConfigData();
    return (!remote || remote->EnableDownloadApk()) && VelkoAblilty::DownloadApkChannel();
}

}  // namespace

VELKO_DESCRIBE(CheckAssetsViewModule, BaseViewModule) {
    VELKO_FIELDS(m_progress, m_progressTxt, m_tipGroup, m_tipTitleTxt, m_tipConentTxt, m_tipOkBt, m_tipOkBtTxt,
                 m_tipCancelBt, m_tipCancelBtTxt, versionText, m_checkAssetsStaticData);
}

// CheckVersion may answer before it returns, and may then open a tip or go on to the content. So
// the listeners are added, the tip is hidden and the first state is set before it is called; done
// later, these steps would undo what the answer has set.
void CheckAssetsViewModule::OnOpen(const Core::Value& /*data*/) {
    m_languageDataModule = GameApp::Data->GetDataModule<LanguageDataModule>(DataName::LanguageDataModule);
    Show(versionText, Core::Format(Text(TextId::Version), Logic::Platform::PlatformHelper::Instance().GetVersion()));
    m_tipOkBt->onClick.Add(Core::Bind(this, &Self::OnClickTipOkBt));
    m_tipCancelBt->onClick.Add(Core::Bind(this, &Self::OnClickTipCancelBt));
    GameApp::Event->RegisterEvent(LocalMessageName::CC_PreloadProgress, Core::Bind(this, &Self::OnPreloadProgress));
    ShowTip(false);
    SwitchState(State::CheckVersion);
    CheckVersion();
    Logic::Utility::SetForPaddingLR(Host::RectLayout::Of(Owner()));
}

void CheckAssetsViewModule::OnClose() {
    // Drops the actions, which capture this view.
    m_onClickTipOkBt = m_onClickTipCancelBt = nullptr;
    m_tipOkBt->onClick.Clear();
    m_tipCancelBt->onClick.Clear();
    GameApp::Event->UnRegisterEvent(LocalMessageName::CC_PreloadProgress, Core::Bind(this, &Self::OnPreloadProgress));
}

// The app's version

void CheckAssetsViewModule::CheckVersion() {
    // Skips the question of the app's version and goes straight to the content.
    if (GameApp::Config->GetBool(GameAppConfigNames::IsLoadHost)) return UpdateResources();
    // An app with its content built in asks nobody, and so needs no server's address.
    const auto cdnType = static_cast<CdnType>(GameApp::Config->GetInt(GameAppConfigNames::CdnType));
    const bool isBuildIn = GameApp::Config->GetBool(GameAppConfigNames::IsBuildIn);
    std::string url = isBuildIn ? "" : PathManager::Instance().GetResourcesSeverVersion(cdnType, Channel());

    // Must be set before the first Track, which reports the time since then. A retry starts the
    // count anew.
    _startCheckTime = Host::Time::RealTime();
    Track(Point::Begin);
    APP_Update::Instance().CheckUpdate(std::move(url), GameApp::Config->GetString(GameAppConfigNames::Version),
                                       Core::Bind(this, &Self::OnAppCheckSuccess),
                                       Core::Bind(this, &Self::OnAppCheckFail));
}

// With built-in content the text is the app's own version, so the comparison below comes out equal
// and the content is next.
void CheckAssetsViewModule::OnAppCheckSuccess(const std::string& text) {
    Track(Point::AppUpdateCheckFinish, {{"success", 1}});
    const auto installed = AppVersion::Parse(GameApp::Config->GetString(GameAppConfigNames::Version));
    const auto newest = NewestVersion::Parse(text);
    // One code for both cases: the app's own version or the server's answer cannot be read.
    if (!installed || !newest) return ShowVersionError("-411");

    VLog::LogFormat("CheckAssetsViewModule.OnAppCheckSuccess version={0} remoteVersion={1} isForceUpdate={2}",
                    *installed, newest->version, newest->isForced);
    // With 1.2.0 installed, an answer of 1.2.0 or 1.1.9 goes on to the content, while 1.10.0 opens
    // the update tip. The content is not checked until the player skips that tip.
    if (*installed >= newest->version) return UpdateResources();
    ShowUpdateVersion(newest->isForced);
    VLog::Log("需要升级App，才可进入!!!");
    VLog::LogFormat(
        "The newest version published, {0}, is above this app's own, {1}: the app must be updated from its "
        "store first. Content for this app is published under its own version, {1}.",
        newest->version, *installed);
}

void CheckAssetsViewModule::OnAppCheckFail(const std::string& /*sendCode*/, const std::string& serverCode) {
    Track(Point::AppUpdateCheckFinish, {{"success", 0}, {"serverCode", serverCode}});
    ShowVersionError(serverCode);
    VLog::LogError("App Update 检查失败失败原因 : ", serverCode);
}

void CheckAssetsViewModule::ShowVersionError(const std::string& code) {
    // The retry runs all of CheckVersion, so the settings and the address are read again.
    OpenTip(TipState::UpdateVersionHttpError, Core::Format(Text(TextId::Error), code), TextId::Retry, [this] {
        ShowTip(false);
        CheckVersion();
    });
}

// The second button depends on both conditions. An optional update can be skipped; a forced one
// offers to quit if the download may cost mobile data, and has no second button otherwise.
void CheckAssetsViewModule::ShowUpdateVersion(bool isForced) {
    Track(Point::OpenAppUpdateWindow);
    // The warning concerns only a package that the app downloads itself, not a visit to a store.
    // Any state other than a local network counts as costly, even no connection.
    const bool costsData = CanDownloadPackage() &&
                           Host::Application::InternetReachability() != Host::NetworkReachability::LocalAreaNetwork;
    OpenTip(TipState::UpdateVersion,
            costsData ? "新版本已发布，本次更新使用移动网络可能会产生较高流量费用，确认更新吗？"
                      : Text(TextId::UpdateOffer),
            TextId::Ok, [this] { UpdateApp(); });
    // OpenTip has hidden the second button, so returning here leaves OK as the sole choice.
    if (isForced && !costsData) return;

    m_tipCancelBt->Owner()->SetActive(true);
    if (isForced) {
        SetTipCancelBtTxt("退出");
        m_onClickTipCancelBt = GameApp::Quit;
    } else {
        SetTipCancelBtTxt(TextId::Skip);
        m_onClickTipCancelBt = [this] {
            ShowTip(false);
            UpdateResources();
        };
    }
}

// Leaves the tip open, so a player who comes back without having updated still finds it there.
void CheckAssetsViewModule::UpdateApp() const {
    Track(Point::ClickAppUpdateWindow);
    const std::string url = PathManager::Instance().GetAppUrl(Channel());
    if (CanDownloadPackage()) return Logic::Platform::AndroidDownloadManager::Instance().StartDownloadAPk(url);
    if (!url.empty()) Host::Application::OpenURL(url);  // A store's missing setting has been logged.
}

// The content

void CheckAssetsViewModule::UpdateResources() {
    Track(Point::CheckResourceUpdateBegin);
    SwitchState(State::CheckResource);
    // The switch is made before CheckUpdate is called, so that it is in place for that check.
    if (Logic::Utility::Prefs::GetBool(PathManager::PreReleaseCdnSwitchKey))
        GameApp::Resources->SwitchToPreReleaseCdn();
    GameApp::Resources->CheckUpdate({
        .checkFinish = Core::Bind(this, &Self::OnCheckFinished),
        .downPrompt = Core::Bind(this, &Self::ShowDownloadPrompt),
        .downloadProgressCallback = Core::Bind(
            this, [this](float progress, int64_t current, int64_t total) { SetPercent(progress, current, total); }),
        .updateFinished = Core::Bind(this, &Self::OnCheckUpdateFinished),
    });
}

void CheckAssetsViewModule::OnCheckFinished(bool isUpdate, float size) {
    // The state stays CheckResource, so the dots go on until OnCheckUpdateFinished changes it.
    if (!isUpdate) {
        Track(Point::CheckResourceUpdateFinish, {{"needUpdate", 0}});
        return VLog::Log("资源不需要下载!!!");
    }
    Track(Point::CheckResourceUpdateFinish, {{"needUpdate", 1}, {"updateSize", size}});
    SwitchState(State::Download, size);
    VLog::Log("资源需要下载!!!");
}

void CheckAssetsViewModule::ShowDownloadPrompt(int64_t size) {
    Track(Point::OpenResourceUpdateNotice);
    OpenTip(TipState::UpdateResources, Core::Format(Text(TextId::DownloadPrompt), Megabytes(size)), TextId::Ok, [this] {
        Track(Point::ClickResourceUpdateNotice);
        ShowTip(false);
        // The consent is recorded before the download is started again, which goes on from here
        // without another question from this tip.
        GameApp::Resources->AgreeNotReachableDownload = true;
        GameApp::Resources->OnDownAssets();
    });
    VLog::Log(size);
}

void CheckAssetsViewModule::OnCheckUpdateFinished(bool finished) {
    VLog::Log("OnCheckUpdateFinished - > finished : ", finished);
    Track(Point::UpdateResourceFinish, {{"success", finished ? 1 : 0}});
    // A failed update stops here: the code is loaded only when the content is complete.
    if (!finished) return ShowResourcesError();
    SwitchState(State::LoadResource);
    VLog::Log("OnCheckUpdateFinished - > Load RunTime ");
    // Added before the load begins, so that its end cannot be missed.
    GameApp::RunTime->m_onFinished.Add(Core::Bind(this, [this] { Track(Point::DllLoadFinish); }));
    StartRoutine(LoadRunTime());
}

void CheckAssetsViewModule::ShowResourcesError() {
    OpenTip(TipState::UpdateResourcesHttpError, Core::Format(Text(TextId::Error), "-100010"), TextId::Retry, [this] {
        ShowTip(false);
        UpdateResources();
    });
}

/// Code assets that could not be had, such as a damaged bundle that could not be fetched again, end as a failed
/// download does; the next update fetches what is missing.
Host::Routine CheckAssetsViewModule::LoadRunTime() {
    co_await GameApp::RunTime->Load();
    if (GameApp::RunTime->LacksContent()) ShowResourcesError();
}

// What shows

void CheckAssetsViewModule::SwitchState(State state, float size) {
    // Each stage begins with a still bar. StopProgress comes last here, so a stage with a moving
    // bar must call PlayProgress after show.
    const auto show = [this](float percent, std::string text) {
        SetPercent(percent);
        SetProgressTxt(std::move(text));
        StopProgress();
    };
    // The dots begin again with one in each stage.
    _counter = 0;
    switch (state) {
        case State::CheckVersion: show(1, Text(TextId::CheckingVersion)); break;
        case State::CheckResource: show(1, Text(TextId::CheckingContent)); break;
        case State::PrepareResource: show(1, Text(TextId::Preparing)); break;
        case State::Download: show(0, Core::Format(Text(TextId::Downloading), "0MB", Megabytes(size) + ')')); break;
        case State::LoadResource:
            show(0, Text(TextId::Loading));
            PlayProgress();
            // The bar waits at 80 percent until OnPreloadProgress sets another target; it cannot
            // complete on its own.
            _targetProgress = 0.8F;
            break;
        // Thrown before m_state is set, so the former state remains.
        default: throw Core::OutOfRangeError("state");
    }
    m_state = state;
}

void CheckAssetsViewModule::OnUpdate(float deltaTime, float unscaledDeltaTime) {
    // The resources manager gets its frame time from this screen too, before the screen's own
    // animations.
    GameApp::Resources->OnUpdate(deltaTime, unscaledDeltaTime);
    if (m_state == State::CheckResource || m_state == State::PrepareResource) AnimateDots();
    if (m_isPlaying) AnimateBar(deltaTime);
}

void CheckAssetsViewModule::AnimateDots() {
    _checkTime += Host::Time::DeltaTime();
    if (_checkTime < _checkUpdateInterval) return;
    // Subtracts the interval instead of setting 0, so the excess counts towards the next step: 0.6
    // leaves 0.1.
    _checkTime -= _checkUpdateInterval;
    // Runs 1, 2, 3 and then 1 again, so there is always at least one dot.
    _counter = _counter % 3 + 1;
    SetProgressTxt(Text(m_state == State::CheckResource ? TextId::CheckingContent : TextId::Preparing) +
                   std::string(static_cast<size_t>(_counter), '.'));
}

void CheckAssetsViewModule::AnimateBar(float deltaTime) {
    // Moves at a steady speed but never past the target or 1. With a target of 0.8, a bar at 0.78
    // and a frame of 0.02 seconds, the sum is 0.82 and the bar stops at 0.8. A target below the
    // bar pulls it back at once.
    _curProgress = std::min({_curProgress + deltaTime * _curPreloadSpeed, _targetProgress, 1.0F});
    SetPercent(_curProgress);
    if (_curProgress < 1) return;
    // Stopped before the event goes out, so that a bar started anew by a listener is not stopped
    // again.
    StopProgress();
    GameApp::Event->DispatchNow(LocalMessageName::CC_PreloadUIProgressComplete);
    Track(Point::LoadResourceFinish);
}

void CheckAssetsViewModule::OnPreloadProgress(int32_t /*type*/, const std::shared_ptr<BaseEventArgs>& eventArgs) {
    // Sets just the target; AnimateBar moves the bar there over the next frames. Missing
    // arguments, or those of another type, are ignored.
    if (const auto* progress = dynamic_cast<EventArgsPreloadProgress*>(eventArgs.get()))
        _targetProgress = progress->Value();
}

void CheckAssetsViewModule::PlayProgress() {
    // Leaves the target alone, which the caller has to set.
    _curProgress = 0;
    m_isPlaying = true;
}

void CheckAssetsViewModule::SetPercent(float progress, int64_t currentBytes, int64_t totalBytes) const {
    SetPercent(progress);
    SetProgressTxt(TextId::Downloading, Megabytes(currentBytes), Megabytes(totalBytes));
}

// Shows the tip with the OK button alone. A caller that wants the second button must turn it on
// afterwards and give it a text and an action, as ShowUpdateVersion does.
void CheckAssetsViewModule::OpenTip(TipState tipState, std::string content, int32_t okText, Core::Action onOk) {
    ShowTip(true);
    Show(m_tipTitleTxt, Text(TextId::Title));
    Show(m_tipConentTxt, std::move(content));
    SetTipOkBtTxt(okText);
    m_onClickTipOkBt = std::move(onOk);
    m_tipState = tipState;
}

void CheckAssetsViewModule::ShowTip(bool show) const {
    if (m_tipGroup) m_tipGroup->SetActive(show);
    // Hidden even when the tip is shown, so that a second button from an earlier tip does not
    // reappear with its old action.
    if (m_tipCancelBt) m_tipCancelBt->Owner()->SetActive(false);
}

void CheckAssetsViewModule::OnClickTipOkBt() const {
    if (m_onClickTipOkBt) m_onClickTipOkBt();
}

void CheckAssetsViewModule::OnClickTipCancelBt() const {
    if (m_onClickTipCancelBt) m_onClickTipCancelBt();
}

// A label that is not set is skipped.
void CheckAssetsViewModule::Show(Label label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string CheckAssetsViewModule::Text(int32_t id) const {
    // Without a language module the start language serves, so texts can be shown in any case.
    const LanguageType language =
        m_languageDataModule ? m_languageDataModule->GetCurrentLanguageType() : LanguageDataModule::StartLanguage;
    return m_checkAssetsStaticData->GetLanguageListString(language, id);
}

void CheckAssetsViewModule::Track(Point point, const Core::Value::Map& further) const {
    // Every report carries the name of the point and the time since the check began; what the
    // caller passes is added to these.
    Core::Value::Map properties{{"appUpdatePoint", Core::EnumName(point)},
                                {"time", Host::Time::RealTime() - _startCheckTime}};
    for (const auto& [name, value] : further) properties.Set(name, value);
    GameApp::SDK->Analytics->Track("UpdateCheck", properties);
}

}  // namespace Framework
