#pragma once

#include <vector>

#include "core/io/File.h"
#include "host/loop/Time.h"

namespace Host {

struct EngineOptions {
    Core::Path dataFolder;                    ///< The app's own folders are made below it.
    std::vector<Core::Path> resourceFolders;  ///< The packaged files, searched in this order.
    Clock clock;                              ///< The system's steady clock when empty.
    float longestFrame = 1.0F / 3;            ///< A longer frame, such as after a pause, is this long in scaled time.
};

/// Drives the host. A process has one, once, and the thread that makes it is the main thread.
/// The services are not members: each starts when it is first used, joins the `FrameLoop`, and stops `AtShutdown`.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() { Shutdown(); }

    /// Reads the clock and runs one frame. Does nothing after `Shutdown`.
    void RunFrame();

    /// Tells the components, if this is a change.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    /// In this order, and once: the components' `OnQuit`, the quitting event, the destruction of every object, the end
    /// of every wait, and the services' own ends.
    void Shutdown();

private:
    bool m_hasFocus = true;
    bool m_paused = false;
};

}  // namespace Host
