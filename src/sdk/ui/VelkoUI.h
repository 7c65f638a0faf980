#pragma once

// The binding screen library: screens that are opened by id, with controls that follow a view model. Main thread only.
//
//     class SettingsModel : public Model::UIViewModelBase {
//         VELKO_CLASS(SettingsModel);
//
//     public:
//         Bind::BindableBool Sound{true};
//     };
//     VELKO_DESCRIBE(SettingsModel, Model::UIViewModelBase) { VELKO_FIELDS(Sound); }
//
//     class CloseCommand : public Command::UICommandBase {
//         void OnExcute() override { Target()->CloseSelf(); }
//     };
//
//     class SettingsScreen : public UILogicBase {
//         VELKO_CLASS(SettingsScreen);
//
//         void SetSound(bool on);
//
//         Host::Ref<Host::Toggle> m_sound;
//         Host::Ref<Host::Button> m_close;
//     };
//     VELKO_DESCRIBE(SettingsScreen, UILogicBase) {
//         using namespace Bind;
//         VELKO_UI_FIELD(m_sound, InjectPath("Sound"), UIBindData<SettingsModel>("Sound", EBindPropertyType::IsOn));
//         VELKO_UI_FIELD(m_close, InjectPath("Panel/Close"), UICommandBinding<CloseCommand>());
//         VELKO_UI_SETTER(SetSound, DataLink<SettingsModel>("Sound"));
//     }
//
// Before it opens a screen, a game provides:
//
//  1. The resource module: `SDKModuleMananger::Instance().GetOrCreateModule<GameAssets::ResourceModule>()`.
//  2. A `GameUIConfig` for each screen, given to `VelkoUIModule::AddUIConfig`: an id of its choice, best below 10001,
//     the full dotted name of a described class of any loaded module, such as "HotFix.SettingsScreen", and the key of a
//     template.
//  3. An asset ability that finds a `Host::Template` under that key. The default one knows only the files packaged with
//     the app; for downloaded content the game installs its own with `VelkoAblilty::SetGameAsset`.
//  4. The template, whose root has a `RectLayout`. A pop-up's root with a `Canvas` gets a sorting order of its own.
//
// A view model or command that an attribute gives by name, not by class, must be described in the module that has the
// alias "Zavuzizu2.Runtime". A restart closes no screen, so the game calls `ClearAllUI` when it shuts down.

#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/ui/Attribute/Attributes.h"
#include "sdk/ui/Bind/BindableBool.h"
#include "sdk/ui/Bind/BindableString.h"
#include "sdk/ui/Command/BindableCommand.h"
#include "sdk/ui/Command/UICommandBase.h"
#include "sdk/ui/GameAssets/ResourceModule.h"
#include "sdk/ui/Model/VelkoViewModelModule.h"
#include "sdk/ui/UIManager/VelkoUIModule.h"
