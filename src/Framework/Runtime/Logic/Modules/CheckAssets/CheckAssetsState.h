#pragma once

#include "Framework/Runtime/Basic/State/State.h"
#include "Framework/Runtime/Logic/Modules/FrameworkNames.h"

namespace Framework {

/// The first state of every start-up. It clears the downloaded content once in an installation's life, loads the scene
/// "CheckAssets", and opens the update screen, which does the rest.
class CheckAssetsState final : public State::State {
public:
    [[nodiscard]] int32_t GetName() const override { return Id(StateName::CheckAssetsState); }

    void OnEnter() override;
    void OnShutDown() override { m_entering.Cancel(); }

    void OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) override {}
    void OnAppFocus(bool /*hasFocus*/) override {}
    void OnAppPause(bool /*pauseStatus*/) override {}
    void OnExit() override {}
    void RegisterEvents(Host::Ref<EventSystemManager> /*manager*/) override {}
    void UnRegisterEvents(Host::Ref<EventSystemManager> /*manager*/) override {}

private:
    Core::Task<> OpenScreen();

    Core::Scope m_entering;
};

}  // namespace Framework
