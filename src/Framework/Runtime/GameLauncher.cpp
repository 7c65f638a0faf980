/*
 * Passes the engine's callbacks on to the `GameApp`, and starts it on waking. Quitting tears the
 * app down and then lets go of it, so that later callbacks do nothing. Beside that, it records
 * when the latest start began and how many restarts there were.
 */
#include "Framework/Runtime/GameLauncher.h"

#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "host/debug/DebugPanel.h"
#include "host/display/Screen.h"
#include "host/scene/SceneObject.h"

namespace Framework {

VELKO_DESCRIBE(GameLauncher, Host::Component) { VELKO_FIELDS(m_gameApp, m_isReadyLanguage, m_languageType, LogEnable); }

namespace {

struct Starts {
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    int32_t restarts = 0;
};

Starts& TheStarts() {
    // Allocated and never freed, so it stays valid for code that asks while statics are being
    // destroyed at exit.
    static auto& starts = *new Starts;
    return starts;
}

}  // namespace

void GameLauncher::OnWake() {
    TheStarts().began = std::chrono::steady_clock::now();
    Host::Screen::SetNeverSleeps(true);
    Builder = this;
    if (Logic::Utility::Prefs::GetBool("InitDebugPanelKey")) Host::DebugPanel::Start();
    // A restart loads a scene, and this object has to outlive that to go on passing frames to the
    // app.
    Owner()->KeepAcrossScenes();
    m_gameApp->OnStarUp();
}

void GameLauncher::OnFrame() {
    if (m_gameApp) m_gameApp->OnUpdate();
}

void GameLauncher::OnLateFrame() {
    if (m_gameApp) m_gameApp->OnLateUpdate();
}

void GameLauncher::OnFixedStep() {
    if (m_gameApp) m_gameApp->OnFixedUpdate();
}

void GameLauncher::OnFocus(bool hasFocus) {
    if (m_gameApp) m_gameApp->OnAppFocus(hasFocus);
}

void GameLauncher::OnPause(bool paused) {
    if (m_gameApp) m_gameApp->OnAppPause(paused);
}

void GameLauncher::OnQuit() {
    OnShutdown();
    m_gameApp = nullptr;
}

void GameLauncher::OnShutdown() {
    if (m_gameApp) m_gameApp->OnAppShutdown();
}

void GameLauncher::OnRestart() {
    Starts& starts = TheStarts();
    // Taken before the app's restart begins, so its 300 ms delay and the scene load count towards
    // the start.
    starts.began = std::chrono::steady_clock::now();
    ++starts.restarts;
    if (m_gameApp) m_gameApp->OnRestart();
}

std::chrono::steady_clock::time_point GameLauncher::StartBegan() { return TheStarts().began; }

int32_t GameLauncher::Restarts() { return TheStarts().restarts; }

}  // namespace Framework
