#pragma once

/// A developer's panel at the top of the screen: a button that shows the frame time, and opens the console's last
/// lines. Main thread only.
namespace Host::DebugPanel {

/// Starting it again does nothing.
void Start();
[[nodiscard]] bool IsStarted();

}  // namespace Host::DebugPanel
