#pragma once

#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"

namespace Framework {

/// Routes an audio source of the scene through the sound service's mixer when it wakes, so that it follows the volumes.
class SoundNameController : public Host::Component {
    VELKO_CLASS(SoundNameController);

public:
    Host::Ref<Host::AudioSource> m_audioSource;  ///< Its object's own when not set.
    SoundName m_soundName = SoundName::SoundEffect;

private:
    void OnWake() override;
};

}  // namespace Framework
