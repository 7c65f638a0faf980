#pragma once

/// A developer's panel over the game. Main thread only.
namespace Host::DebugPanel {

/// Starting it again does nothing.
void Start();
[[nodiscard]] bool IsStarted();

}  // namespace Host::DebugPanel
