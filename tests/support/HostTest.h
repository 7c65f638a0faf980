#pragma once

#include <chrono>
#include <string_view>

#include "core/async/Task.h"
#include "host/Engine.h"
#include "host/scene/SceneObject.h"

#include "support/LogTest.h"
#include "support/TemporaryFolder.h"

using namespace std::chrono_literals;

/// A test on the real host: headless, in temporary folders, with a clock that only the test moves.
/// The host shuts down before the console is judged, so an error on the way out fails the test too.
class HostTest : public LogTest {
protected:
    static constexpr std::chrono::nanoseconds FrameLength = 20ms;

    HostTest();

    /// Shuts the host down while the members of a derived fixture, which callbacks may use, still stand.
    void TearDown() override { engine.Shutdown(); }

    /// Moves the clock on by `length` before each frame.
    void RunFrame(std::chrono::nanoseconds length = FrameLength);
    void RunFrames(int count, std::chrono::nanoseconds length = FrameLength);
    void RunFor(std::chrono::nanoseconds duration, std::chrono::nanoseconds length = FrameLength);

    /// Runs frames until the condition holds, by default without moving the clock: this is how to wait for I/O and for
    /// other threads. Throws when that takes 30 s of real time.
    void RunUntil(const Core::Delegate<bool()>& condition, std::chrono::nanoseconds length = 0ns);

    /// The same until the task has ended. Gives its result or throws its failure.
    template <class T>
    T Await(Core::Task<T> task, std::chrono::nanoseconds length = 0ns) {
        RunUntil([&] { return task.IsDone(); }, length);
        return task.Result();
    }

    /// Adds a file to those packaged with the app. The project's own assets are packaged too.
    void Package(std::string_view name, std::string_view content) const;

    /// Instantiates a template given as JSON.
    static Host::Ref<Host::SceneObject> Spawn(std::string_view json, Host::Ref<Host::SceneObject> parent = {});

    /// A `T` on an object of its own.
    template <class T, class... Args>
    static Host::Ref<T> Spawn(Args&&... arguments) {
        return Host::SceneObject::Create(Core::TypeOf<T>().Name())
            ->template AddComponent<T>(std::forward<Args>(arguments)...);
    }

    /// The root of the checkout.
    [[nodiscard]] static Core::Path SourceFolder();

private:
    std::chrono::nanoseconds m_now{};

protected:
    TemporaryFolder folder;
    Host::Engine engine;
};
