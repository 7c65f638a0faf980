#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/CommandLine.h"
#include "host/Engine.h"
#include "host/assets/Resources.h"
#include "host/display/Screen.h"
#include "host/display/Window.h"
#include "host/scene/Template.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"
#include "player/Options.h"
#include "player/SettingsCheck.h"

namespace {

using namespace std::chrono_literals;

/// A display slows a window's frames further. Headless ones draw nothing, and every step of the boot takes at least
/// one.
constexpr auto ShortestFrame = 4ms;

std::atomic<bool> interrupted = false;

/// `--quit-after` came while the game's code was not running, as after an update that failed.
constexpr int GameNotRunning = 3;

bool IsGameRunning() { return Framework::GameApp::RunTime && Framework::GameApp::RunTime->IsRunning(); }

void ApplySettings(const Player::Options& options) {
    if (options.headless) Host::Settings::Set("audio.driver", "dummy");
    for (const std::string& file : options.settingsFiles) Host::Settings::Load(file);
    for (const auto& [name, value] : options.settings) Host::Settings::Set(name, value);
}

/// The game's own packaged files, where the setting "app.resources" names any, come before the framework's.
std::vector<Core::Path> ResourceFolders() {
    std::vector<Core::Path> folders{std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets"};
    if (const auto own = Host::Settings::Find("app.resources")) folders.insert(folders.begin(), *own);
    return folders;
}

void RunUntilQuit(Host::Engine& engine, const Player::Options& options) {
    while (!Host::Application::QuitRequested()) {
        const auto nextFrame = std::chrono::steady_clock::now() + ShortestFrame;
        engine.RunFrame();
        if (interrupted) Host::Application::Quit();
        if (options.quitAfter && Host::Time::RealTime() >= *options.quitAfter)
            Host::Application::Quit(IsGameRunning() ? 0 : GameNotRunning);
        std::this_thread::sleep_until(nextFrame);
    }
}

/// What goes wrong before the first frame is the fault of the options or the settings.
template <class Step>
void AsUsage(Step step) {
    try {
        step();
    } catch (const Core::Error& failure) {
        throw Core::UsageError(failure.what());
    }
}

int Play(const std::vector<std::string>& words) {
    const auto options = Player::Options::Parse(words);
    AsUsage([&] { ApplySettings(options); });
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = true; });

    // A deployment that is refused leaves no data folder behind, since it never ran.
    const bool hadDataFolder = std::filesystem::exists(options.dataFolder);
    std::optional<Host::Engine> engine;
    AsUsage([&] {
        engine.emplace(Host::EngineOptions{.dataFolder = options.dataFolder, .resourceFolders = ResourceFolders()});
    });
    try {
        AsUsage(Player::CheckSettings);
    } catch (const Core::UsageError&) {
        std::error_code ignored;
        if (!hadDataFolder) std::filesystem::remove_all(options.dataFolder, ignored);
        throw;
    }
    const auto boot = Host::Resources::Load<Host::SceneAsset>("scenes/Boot.scene.json");
    if (!boot) throw Core::IoError("The boot scene is missing: the folder \"assets\" belongs beside the player's own.");

    std::optional<Host::Window> window;
    if (options.headless) {
        Host::Screen::SetSize(options.width, options.height);
    } else {
        AsUsage(
            [&] { window.emplace(*engine, Host::WindowOptions{.width = options.width, .height = options.height}); });
    }
    Host::Scene::Load(*boot, Host::LoadSceneMode::Single);
    RunUntilQuit(*engine, options);

    if (options.screenshot) Host::Screen::SaveCapture(*options.screenshot);
    engine->Shutdown();
    return Host::Application::ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    return Core::RunProgram("velko-player", Player::Usage, {argv + 1, argv + argc}, Play);
}
