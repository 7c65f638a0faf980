#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/SoundModule/SoundCache.h"
#include "host/audio/AudioSource.h"

namespace Framework {

enum class SoundPlayerStatus : int32_t {
    Idle,
    Padding,  ///< Its clip is still loading.
    Playing,
};

/// One channel: an audio source, and its use of one clip from the cache.
class SoundPlayer {
public:
    /// With `autoStop` it becomes idle again when its clip has ended.
    SoundPlayer(int32_t playerId, Host::Ref<Host::AudioSource> audioSource, bool autoStop,
                std::shared_ptr<SoundCache> cache);

    [[nodiscard]] int32_t PlayerId() const { return _playerId; }
    [[nodiscard]] bool IsIdle() const { return _status == SoundPlayerStatus::Idle; }
    [[nodiscard]] bool IsPadding() const { return _status == SoundPlayerStatus::Padding; }
    [[nodiscard]] bool IsPlaying() const { return _status == SoundPlayerStatus::Playing; }

    /// A player that is not idle logs an error and goes on with what it has.
    void Play(std::string path, float volum, bool loop);
    void Stop();

    /// Stops, and destroys the audio source.
    void Destroy();
    void Update();

    /// Puts right whatever the system has done to the source of a playing sound, a pause included.
    void TryRecoverySound();

private:
    void StartPlaying();

    int32_t _playerId;
    Host::Ref<Host::AudioSource> _audioSource;
    bool _autoStop;
    std::shared_ptr<SoundCache> _cache;
    Host::AssetHandle<Host::AudioClip> _asyncOperationHandle;
    SoundPlayerStatus _status = SoundPlayerStatus::Idle;
    float _volum = 1;
    bool _loop = false;
    std::string _path;
};

}  // namespace Framework
