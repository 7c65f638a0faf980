/*
 * Gives an audio source its mixer group on waking; without a source or a sound service, nothing is
 * assigned.
 */
#include "Framework/Runtime/Logic/Modules/SoundNameController.h"

#include "Framework/Runtime/GameApp.h"

namespace Framework {

VELKO_DESCRIBE(SoundNameController, Host::Component) { VELKO_FIELDS(m_audioSource, m_soundName); }

void SoundNameController::OnWake() {
    // A source set beforehand takes precedence over the object's own.
    if (!m_audioSource) m_audioSource = Owner()->GetComponent<Host::AudioSource>();
    if (m_audioSource && GameApp::Sound) m_audioSource->outputGroup = GameApp::Sound->GetAudioMixerGroup(m_soundName);
}

}  // namespace Framework
