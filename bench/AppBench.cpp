/*
 * Times a frame of the running sample against a frame of the shared engine with nothing loaded.
 * The constructor of Sample fills the host's settings and publishes a release for its own local
 * server, then Boot loads the first scene and runs frames until the console reports the start.
 * Both sides time the same RunFrame call on the same engine, so the peer has to be measured before
 * the sample exists.
 */
#include <chrono>
#include <thread>

#include "Bench.h"
#include "backend/SealedEcho.h"
#include "backend/Services.h"
#include "core/Event.h"
#include "core/crypto/Aes.h"
#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/system/Settings.h"
#include "pack/Publisher.h"

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

/// After the game has said that it started: long enough for its home screen to open and the update screen to close.
constexpr auto Settling = 3s;
constexpr auto Patience = 60s;

/// The sample as `./dev run` plays it without its tour: published, served on loopback, booted, and left on its home
/// screen. It stays up for the rest of the process.
class Sample {
public:
    Sample() {
        Backend::AddServices(m_server, {.cdn = m_folder / "cdn"});
        m_server.Route("/game/echo", Core::Bind(m_echo, &Backend::SealedEcho::Answer));
        Core::Value::Map settings = Backend::PlayerSettings(m_server, m_folder.Write("root.pem", m_certificate.pem));
        for (const auto& [name, value] : m_echo->PlayerSettings()) settings.Set(name, value);
        for (const auto& [name, value] : m_keys.PlayerSettings()) settings.Set(name, value);
        settings.Set("save.password", Core::ToBase64(Core::RandomBytes(24)));
        settings.Set("prefs.key", Core::ToBase64(Core::RandomBytes(24)));
        settings.Set("prefs.iv", Core::ToBase64(Core::RandomBytes(Core::Aes::BlockSize)));
        for (const auto& [name, value] : settings) Host::Settings::Set(name, value);

        Pack::Content content;
        content.AddFolder(ProgramFolder() / VELKO_SOURCE_FOLDER "/sample/content");
        for (const char* module : {"Zavuzizu2", "ZarUriDevaza", "HotFix"}) {
            // The same keys go into the player settings above, these modules and the release
            // below. Another Keys::Make here would leave the player with keys that do not match
            // what was published.
            content.AddModule(module, ProgramFolder() / VELKO_SAMPLE_MODULES / Core::Format("{0}.so", module), m_keys);
        }
        // Goes to the folder that the server was given at the start, which can be filled this late
        // because the game first runs in Boot.
        Pack::Publisher(m_keys).WriteRelease(content, {"Android_CN", "1.0.0", "1"}, m_folder / "cdn");
    }

    /// Runs frames at the player's pace until the game has been up for a while.
    void Boot() {
        bool started = false;
        const auto listener = [&started](const std::string& message, const std::string&, Core::LogKind) {
            started = started || message.starts_with("sample: started");
        };
        Core::Console::MessageReceived().Add(listener);
        Host::Scene::Load(*Host::Resources::Load<Host::SceneAsset>("scenes/Boot.scene.json"),
                          Host::LoadSceneMode::Single);
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!started && std::chrono::steady_clock::now() < deadline) Frame();
        // Comes before the check, because the listener refers to a local variable and has to be
        // gone both when the sample started and when the next line throws.
        Core::Console::MessageReceived().Remove(listener);
        if (!started) throw Core::Error("The sample did not start.");
        for (const auto end = std::chrono::steady_clock::now() + Settling; std::chrono::steady_clock::now() < end;)
            Frame();
    }

private:
    static void Frame() {
        Bench::TheEngine().RunFrame();
        // Holds the pace to at most 250 frames a second. The timed loops call RunFrame themselves
        // and do not sleep.
        std::this_thread::sleep_for(4ms);
    }

    // The order of the members matters: the server's initialiser reads the certificate, and
    // destruction runs in reverse, so the server goes before the folder it serves from.
    TemporaryFolder m_folder;
    Backend::Certificate m_certificate = Backend::Certificate::Make();
    Backend::Server m_server{{.certificate = m_certificate, .records = false}};
    std::shared_ptr<Backend::SealedEcho> m_echo = std::make_shared<Backend::SealedEcho>();
    Pack::Keys m_keys = Pack::Keys::Make();
};

void Ours(benchmark::State& state) {
    // The library calls this function again for each trial and repetition, so the sample is a
    // static, booted on the first call and reused by the later ones.
    static Sample& sample = []() -> Sample& {
        static Sample made;
        made.Boot();
        return made;
    }();
    static_cast<void>(sample);
    const Bench::AllocationCount count(state);
    for (auto _ : state) Bench::TheEngine().RunFrame();
}

void Theirs(benchmark::State& state) {
    for (auto _ : state) Bench::TheEngine().RunFrame();
}

const bool added = Bench::Add({.name = "app.idle",
                               .peer = "a frame of an empty host",
                               .ours = Ours,
                               .theirs = Theirs,
                               .takesOverTheHost = true,
                               .allocatesNothing = true});

}  // namespace
