#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/ViewModule/BaseViewModule.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/CheckAssetsStaticData.h"
#include "Framework/Runtime/Logic/Modules/LanguageDataModule.h"
#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "Framework/Runtime/Logic/UI/CustomText.h"
#include "host/loop/Routine.h"
#include "host/ui/Slider.h"

namespace Framework {

/// The milestones of the analytics event "UpdateCheck".
enum class UpdateCheckPoint : int32_t {
    Begin,
    AppUpdateCheckFinish,
    OpenAppUpdateWindow,
    ClickAppUpdateWindow,
    CheckResourceUpdateBegin,
    CheckResourceUpdateFinish,
    UpdateResourceFinish,
    OpenResourceUpdateNotice,
    ClickResourceUpdateNotice,
    LoadResourceFinish,
    DllLoadFinish,
};
VELKO_ENUM(UpdateCheckPoint, Begin, AppUpdateCheckFinish, OpenAppUpdateWindow, ClickAppUpdateWindow,
           CheckResourceUpdateBegin, CheckResourceUpdateFinish, UpdateResourceFinish, OpenResourceUpdateNotice,
           ClickResourceUpdateNotice, LoadResourceFinish, DllLoadFinish)

/// The update screen, which leads from a cold start to the running game: it checks the app's version, updates the
/// content, and loads the game's code. A failure is a tip with a code, whose button tries again.
///
/// Its load bar then rises to 0.8, and on as far as the game allows with `CC_PreloadProgress`. When the bar is full the
/// screen sends `CC_PreloadUIProgressComplete`, and it is for the game to close it.
class CheckAssetsViewModule final : public BaseViewModule {
    VELKO_CLASS(CheckAssetsViewModule);

public:
    enum class State : int32_t { CheckVersion, CheckResource, PrepareResource, Download, LoadResource };
    enum class TipState : int32_t { UpdateVersion, UpdateResources, UpdateVersionHttpError, UpdateResourcesHttpError };

    void OnOpen(const Core::Value& data) override;
    void OnUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnClose() override;

    void OnCreate(const Core::Value& /*data*/) override {}
    void OnDelete() override {}
    void RegisterEvents(Host::Ref<EventSystemManager> /*manager*/) override {}
    void UnRegisterEvents(Host::Ref<EventSystemManager> /*manager*/) override {}

    /// `size` is that of a `Download`, in bytes.
    void SwitchState(State state, float size = 0);

    /// Hides the cancel button either way.
    void ShowTip(bool show) const;

    void SetProgressTxt(std::string text) const { Show(m_progressTxt, std::move(text)); }
    template <class... Args>
    void SetProgressTxt(int32_t id, const Args&... arguments) const {
        SetProgressTxt(Core::Format(Text(id), arguments...));
    }
    void SetTipOkBtTxt(std::string text) const { Show(m_tipOkBtTxt, std::move(text)); }
    void SetTipOkBtTxt(int32_t id) const { SetTipOkBtTxt(Text(id)); }
    void SetTipCancelBtTxt(std::string text) const { Show(m_tipCancelBtTxt, std::move(text)); }
    void SetTipCancelBtTxt(int32_t id) const { SetTipCancelBtTxt(Text(id)); }

    void SetPercent(float percent) const { m_progress->SetValue(percent); }
    void SetPercent(float progress, int64_t currentBytes, int64_t totalBytes) const;
    void StopProgress() { m_isPlaying = false; }
    void PlayProgress();

    void OnClickTipOkBt() const;
    void OnClickTipCancelBt() const;

    State m_state = State::CheckVersion;
    TipState m_tipState = TipState::UpdateVersion;

private:
    using Label = Host::Ref<Logic::UI::CustomText>;
    using Button = Host::Ref<Logic::UI::CustomButton>;

    static void Show(Label label, std::string text);
    [[nodiscard]] std::string Text(int32_t id) const;
    void Track(UpdateCheckPoint point, const Core::Value::Map& further = {}) const;
    void OpenTip(TipState tipState, std::string content, int32_t okText, Core::Action onOk);

    void CheckVersion();
    void OnAppCheckSuccess(const std::string& text);
    void OnAppCheckFail(const std::string& sendCode, const std::string& serverCode);
    void ShowVersionError(const std::string& code);
    void ShowUpdateVersion(bool isForced);
    void UpdateApp() const;

    void UpdateResources();
    void OnCheckFinished(bool isUpdate, float size);
    void ShowDownloadPrompt(int64_t size);
    void OnCheckUpdateFinished(bool finished);
    void ShowResourcesError();
    Host::Routine LoadRunTime();

    void OnPreloadProgress(int32_t type, const std::shared_ptr<BaseEventArgs>& eventArgs);
    void AnimateDots();
    void AnimateBar(float deltaTime);

    Host::Ref<Host::Slider> m_progress;
    Label m_progressTxt;
    Host::Ref<Host::SceneObject> m_tipGroup;
    Label m_tipTitleTxt;
    Label m_tipConentTxt;
    Button m_tipOkBt;
    Label m_tipOkBtTxt;
    Button m_tipCancelBt;
    Label m_tipCancelBtTxt;
    Label versionText;
    std::shared_ptr<CheckAssetsStaticData> m_checkAssetsStaticData;

    std::shared_ptr<LanguageDataModule> m_languageDataModule;
    Core::Action m_onClickTipOkBt;
    Core::Action m_onClickTipCancelBt;
    float _startCheckTime = 0;

    bool m_isPlaying = false;
    float _curProgress = 0;
    float _targetProgress = 0;

    int32_t _counter = 0;  ///< Of dots.
    float _checkTime = 0;
};

}  // namespace Framework
