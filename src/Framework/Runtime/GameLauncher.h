#pragma once

#include <chrono>
#include <cstdint>

#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/LanguageType.h"

namespace Framework {

/// Where the host enters the framework. It sits on the boot object, which survives scene changes, starts the
/// application when it wakes, and passes the host's calls on until the app quits. The managers must have woken before
/// it.
class GameLauncher : public Host::Component {
    VELKO_CLASS(GameLauncher);

public:
    static inline Host::Ref<GameLauncher> Builder;

    /// The teardown, without quitting.
    void OnShutdown();

    /// The teardown and a new start-up, which runs whatever has been published since.
    void OnRestart();

    /// When the latest start of the game began: the boot, when the launcher woke, or the latest `OnRestart`.
    [[nodiscard]] static std::chrono::steady_clock::time_point StartBegan();

    /// How many times `OnRestart` has been called in this process.
    [[nodiscard]] static int32_t Restarts();

    // Authored for the game; the framework does not read them.
    bool m_isReadyLanguage = false;
    LanguageType m_languageType = LanguageType::English;
    bool LogEnable = true;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Host::Ref<GameApp> m_gameApp;
};

}  // namespace Framework
