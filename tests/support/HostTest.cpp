/*
 * Runs the host one frame at a time on a clock that the test advances. The other run methods build
 * on RunFrame, which moves the clock first so that the frame sees the new time.
 */
#include "support/HostTest.h"

#include <limits>
#include <thread>

#include "host/assets/Resources.h"
#include "host/scene/Template.h"
#include "host/system/Settings.h"

#include "support/Program.h"

using std::chrono::nanoseconds;

// The engine's options use the folder and the clock value, so both members have to be declared
// before the engine.
HostTest::HostTest()
    : engine({.dataFolder = folder / "data",
              .resourceFolders = {folder / "packaged", SourceFolder() / "assets"},
              .clock = [this] { return m_now; },
              .longestFrame = std::numeric_limits<float>::max()}) {
    Host::Settings::Set("audio.driver", "dummy");
}

void HostTest::RunFrame(nanoseconds length) {
    m_now += length;
    engine.RunFrame();
}

void HostTest::RunFrames(int count, nanoseconds length) {
    for (int frame = 0; frame < count; ++frame) RunFrame(length);
}

void HostTest::RunFor(nanoseconds duration, nanoseconds length) {
    // The last frame is shortened to what remains: 50 ms in steps of 20 ms runs as 20, 20 and 10.
    // The step must be above zero for the loop to end.
    for (; duration > 0ns; duration -= length) RunFrame(std::min(duration, length));
}

void HostTest::RunUntil(const Core::Delegate<bool()>& condition, nanoseconds length) {
    // The deadline uses real time, because the test's clock may be standing still.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("What the test waits for did not happen.");
        RunFrame(length);
        std::this_thread::sleep_for(100us);
    }
}

void HostTest::Package(std::string_view name, std::string_view content) const {
    folder.Write(Core::Path("packaged") / name, content);
}

Host::Ref<Host::SceneObject> HostTest::Spawn(std::string_view json, Host::Ref<Host::SceneObject> parent) {
    const auto resolve = [](const std::string& key, const Core::Type& type) {
        return Host::Resources::Load(key, type);
    };
    return Host::Instantiate(Host::Template({.bytes = Core::AsBytes(json), .resolve = resolve}), parent);
}

// Resolving the path also throws if the folder does not exist.
Core::Path HostTest::SourceFolder() { return std::filesystem::canonical(ProgramFolder() / VELKO_SOURCE_FOLDER); }
