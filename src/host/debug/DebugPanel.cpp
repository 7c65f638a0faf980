#include "host/debug/DebugPanel.h"

namespace Host::DebugPanel {
namespace {

bool started = false;

}  // namespace

void Start() { started = true; }
bool IsStarted() { return started; }

}  // namespace Host::DebugPanel
