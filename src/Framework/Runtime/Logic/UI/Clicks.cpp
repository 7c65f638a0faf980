/*
 * Plays click sounds and decides, from one stored time, whether a click comes too soon.
 */
#include "Framework/Runtime/Logic/UI/Clicks.h"

#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"
#include "Framework/Runtime/GameApp.h"
#include "host/loop/Time.h"

namespace Framework::Logic::UI {

void PlayClickSound(const std::string& audioPath) {
    if (!audioPath.empty() && GameApp::Sound) GameApp::Sound->PlaySound(audioPath, 1, false, true);
}

bool ClickDebounce::AcceptSinceLastClick(float interval) {
    if (!HasPassed(interval)) return false;
    m_lastClickTime = Host::Time::Unscaled();
    return true;
}

// A refused attempt restarts the wait too. With an interval of 0.2 and clicks at 1.0, 1.15 and
// 1.25, only the first passes; AcceptSinceLastClick would also take the third.
bool ClickDebounce::AcceptSinceLastAttempt(float interval) {
    const bool accepted = HasPassed(interval);
    m_lastClickTime = Host::Time::Unscaled();
    return accepted;
}

bool ClickDebounce::HasPassed(float interval) const {
    return m_lastClickTime == 0 || Host::Time::Unscaled() - m_lastClickTime >= interval;
}

}  // namespace Framework::Logic::UI
