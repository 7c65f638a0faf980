/*
 * Puts the language and sound switches on a screen that is bound to a model. A click on a toggle
 * changes the model's field, and the data link on that field calls the screen's setter, which
 * passes the change on: as an event for the language, to the sound manager for the sound.
 * `Register` must come before `Open`, which refers to the screen by its `Id` alone.
 */
#include "SettingsScreen.h"

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "Framework/Runtime/Basic/SDKManager/SDKLogin.h"
#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"
#include "Framework/Runtime/Logic/Modules/LanguageDataModule.h"
#include "View.h"
#include "host/ui/Toggle.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/ui/VelkoUI.h"

namespace HotFix {

using namespace Velko::UI::CN;
using Framework::LanguageType;

void SwitchLanguage(LanguageType language) {
    // Switches nothing by itself: that is up to whoever listens to this event.
    GameApp::Event->DispatchNow(Framework::LocalMessageName::CC_REFRESH_LANGUAGE,
                                GameApp::Event->GetEvent<Framework::EventArgLanguageType>()->SetData(language));
}

class SettingsModel final : public Model::UIViewModelBase {
    VELKO_CLASS(SettingsModel);

    // Starts the toggle from the game's present state instead of the field's default.
    void OnInit() override { Sound.SetValue(GameApp::Sound->IsSoundEffectOpen()); }

    Bind::BindableBool Chinese;
    Bind::BindableBool Sound;
};

VELKO_DESCRIBE(SettingsModel, Model::UIViewModelBase) { VELKO_FIELDS(Chinese, Sound); }

class CloseCommand final : public Command::UICommandBase {
    void OnExcute() override { Target()->CloseSelf(); }
};

class SettingsScreen final : public UILogicBase {
    VELKO_CLASS(SettingsScreen);

    void SetChinese(bool on) { SwitchLanguage(on ? LanguageType::ChineseSimplified : LanguageType::English); }
    void SetSound(bool on) { GameApp::Sound->SetSoundEffectOpen(on); }

    Ref<Host::Toggle> m_chinese;
    Ref<Host::Toggle> m_sound;
    Ref<Host::Button> m_close;
};

// The quoted field names must match those described for `SettingsModel`, and the paths those in
// the template.
VELKO_DESCRIBE(SettingsScreen, UILogicBase) {
    using namespace Bind;
    VELKO_UI_FIELD(m_chinese, InjectPath("Panel/Chinese"),
                   UIBindData<SettingsModel>("Chinese", EBindPropertyType::IsOn));
    VELKO_UI_FIELD(m_sound, InjectPath("Panel/Sound"), UIBindData<SettingsModel>("Sound", EBindPropertyType::IsOn));
    VELKO_UI_FIELD(m_close, InjectPath("Panel/Close"), UICommandBinding<CloseCommand>());
    VELKO_UI_SETTER(SetChinese, DataLink<SettingsModel>("Chinese"));
    VELKO_UI_SETTER(SetSound, DataLink<SettingsModel>("Sound"));
}

void SettingsPopup::Register() {
    // The provider is in place by the time the resource module is created below.
    Velko::Base::VelkoAblilty::SetGameAsset(std::make_shared<Framework::CpAssetProvider>());
    Velko::Base::SDKModuleMananger::Instance().GetOrCreateModule<GameAssets::ResourceModule>();
    // Names the class and its template as text, so renaming or moving either means changing this
    // line too.
    VelkoUIModule::Get().AddUIConfig({Id, "HotFix.SettingsScreen", "Assets/_Resources/UI/Settings.template.json"});
}

void SettingsPopup::Open() { VelkoUIModule::Get().OpenPopupUI(Id); }

}  // namespace HotFix
