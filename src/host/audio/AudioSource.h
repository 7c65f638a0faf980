#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioMixer.h"
#include "host/scene/Component.h"

namespace Host {

/// Plays one clip at a time, and stops when it is disabled. Whether it is playing follows the host's clock and not the
/// device, so that it is the same with and without one. The clip and `loop` are taken up by `Play`; the volumes are
/// taken up in every frame.
class AudioSource final : public Component {
    VELKO_CLASS(AudioSource);

public:
    /// From the beginning, also when it is paused. Does nothing without a clip, or while it is not running.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False while it is paused.
    [[nodiscard]] bool IsPlaying() const;

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputGroup;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { m_channel.reset(); }

    void ApplyGain();

    std::optional<AudioOutput::Channel> m_channel;
    std::optional<std::chrono::nanoseconds> m_endsAt;  ///< None for a loop.
    std::optional<std::chrono::nanoseconds> m_pausedAt;
};

}  // namespace Host
