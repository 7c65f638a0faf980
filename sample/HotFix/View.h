#pragma once

#include "Framework/Runtime/Basic/ViewModule/BaseViewModule.h"
#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/LanguageManager.h"
#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "host/ui/Text.h"

namespace HotFix {

using Framework::GameApp;
using Framework::Logic::UI::CustomButton;
using Host::Ref;

/// A game numbers its screens beyond the framework's. Each has the template "Assets/_Resources/UI/NAME.template.json".
enum class ScreenId : int32_t { Home = 100, Mail, Chat, Battle };
VELKO_ENUM(ScreenId, Home, Mail, Chat, Battle)

/// The rows of "Texts.json" that code fills in. Templates name the others by number.
enum class TextId : int32_t { Gold = 1, LoggedOut, LoggedIn, Answered, Failed, Unread, Claimed, Tick, BattleOver };

template <class... Args>
[[nodiscard]] std::string Translate(TextId id, const Args&... arguments) {
    return Framework::LanguageManager::Instance().GetInfoByID(static_cast<int32_t>(id), arguments...);
}

/// A screen that overrides only the hooks that it needs.
class View : public Framework::BaseViewModule {
public:
    void OnCreate(const Core::Value& /*data*/) override {}
    void OnOpen(const Core::Value& /*data*/) override {}
    void OnClose() override {}
    void OnDelete() override {}
    void OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) override {}
    void RegisterEvents(Ref<Framework::EventSystemManager> /*manager*/) override {}
    void UnRegisterEvents(Ref<Framework::EventSystemManager> /*manager*/) override {}

protected:
    /// Gives the button at that path below the screen's root its action.
    void OnClick(std::string_view path, Core::Action action) const {
        Owner()->Find(path)->GetComponent<CustomButton>()->m_onClick = std::move(action);
    }
};

/// Shows the network-wait overlay for as long as it lives.
class NetworkWait {
public:
    NetworkWait() { GameApp::View->ShowNetLoading(true); }
    NetworkWait(const NetworkWait&) = delete;
    NetworkWait& operator=(const NetworkWait&) = delete;
    ~NetworkWait() {
        if (GameApp::View) Core::Guarded([] { GameApp::View->ShowNetLoading(false); });
    }
};

}  // namespace HotFix
