#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Framework/Runtime/Basic/SoundModule/SoundPlayer.h"

namespace Framework {

enum class SoundName : int32_t { Background, SoundEffect };
VELKO_ENUM(SoundName, Background, SoundEffect)

/// Plays effects on a fixed pool of players, and music on one more, which it keeps alive across changes of focus and
/// of device. Before `OnInit` and after `OnDeInit` nothing plays. Main thread only.
class SoundManager : public Host::Component {
    VELKO_CLASS(SoundManager);

public:
    static constexpr int32_t BackgroundMusicPlayerId = 99999;

    void OnInit();
    void OnDeInit();

    /// Gives the player's id, from 1 upwards. It is 0, and nothing plays, when effects are off, every player is busy,
    /// or `check` is set and `CheckSoundPlay` says no. A loop plays until `StopSound`.
    int32_t PlaySound(const std::string& path, float volume = 1, bool loop = false, bool check = true);
    void StopSound(int32_t id);

    /// Whether more than 0.1 s have passed since this clip was last asked for.
    [[nodiscard]] bool CheckSoundPlay(std::string_view path) const;

    /// Replaces the music, and loops it.
    void PlayBackground(const std::string& path, float volume = 1);
    void StopBackground();
    void PauseBackground();
    void UnPauseBackground();

    /// In the mixer's decibels: 0 is full volume.
    void SetMasterVolume(float volume);
    void SetBackgroundVolume(float volume);
    void SetSoundEffectVolume(float volume);

    void SetSoundEffectOpen(bool open) { _isSoundEffectOpen = open; }
    [[nodiscard]] bool IsSoundEffectOpen() const { return _isSoundEffectOpen; }

    [[nodiscard]] std::shared_ptr<Host::AudioMixerGroup> GetAudioMixerGroup(SoundName soundName) const;

    // Authored. Any of them may be missing.
    std::shared_ptr<Host::AudioMixer> _audioMixer;
    Host::Ref<Host::AudioSource> _backgroundAudioSource;
    std::shared_ptr<Host::AudioMixerGroup> _backgroundMixerGroup;
    std::string _backgroundVolumeName;
    std::shared_ptr<Host::AudioMixerGroup> _soundEffectMixerGroup;
    std::string _soundEffectVolumeName;
    int32_t _soundEffectPoolCount = 30;

private:
    void OnWake() override;
    void OnFocus(bool hasFocus) override;
    void OnLateFrame() override;
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    [[nodiscard]] float MixerBackgroundVolume() const;
    void Recover();

    Host::Ref<ResourcesManager> _resourcesManager;
    std::shared_ptr<SoundCache> _soundCache;
    std::optional<SoundPlayer> _backgroundSoundPlayer;
    Core::OrderedMap<int32_t, SoundPlayer> _effectPlayerDic;
    bool _isSoundEffectOpen = true;
    float _soundEffectVolume = 0;
    float _backgroundVolume = 0;
};

}  // namespace Framework
