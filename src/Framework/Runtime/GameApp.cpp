/*
 * Sets the engine's time scale from the wanted scale and the pause count.
 */
#include "Framework/Runtime/GameApp.h"

#include "host/loop/Time.h"
#include "host/system/Application.h"

namespace Framework {

void GameApp::SetTimeScale(float value) {
    TimeScale = value;
    if (!IsPause()) Host::Time::SetTimeScale(TimeScale);
}

void GameApp::SetPause(bool value) {
    m_pauseCount += value ? 1 : -1;
    if (value && m_pauseCount == 1) Host::Time::SetTimeScale(0);
    // After two pauses, the first resume leaves the count at 1 and time still; the second restores
    // the scale, including one set meanwhile.
    if (!value && m_pauseCount == 0) Host::Time::SetTimeScale(TimeScale);
}

void GameApp::Quit() { Host::Application::Quit(); }

}  // namespace Framework
