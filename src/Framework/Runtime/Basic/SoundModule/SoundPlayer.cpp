/*
 * Plays one clip at a time through an audio source, moving from idle through loading to playing
 * and back. `Play` asks the cache for the clip and `Update`, called repeatedly, starts it once the
 * load is done and can end it when the source falls silent. Each accepted `Play` takes one use of
 * the asset, and `Stop` gives it back, so every way out of a sound has to pass through `Stop`.
 */
#include "Framework/Runtime/Basic/SoundModule/SoundPlayer.h"

#include "Log/Runtime/VLog.h"
#include "host/math/Geometry.h"

namespace Framework {

SoundPlayer::SoundPlayer(int32_t playerId, Host::Ref<Host::AudioSource> audioSource, bool autoStop,
                         std::shared_ptr<SoundCache> cache)
    : _playerId(playerId), _audioSource(audioSource), _autoStop(autoStop), _cache(std::move(cache)) {}

void SoundPlayer::Play(std::string path, float volum, bool loop) {
    if (!IsIdle()) return VLog::LogError("sound player is busy!");
    // Comes before the move below, which leaves `path` unusable.
    _asyncOperationHandle = _cache->GetAsset(path);
    _path = std::move(path);
    _volum = volum;
    _loop = loop;
    _status = SoundPlayerStatus::Padding;
    // A clip that has already loaded starts within this call; the status must be `Padding` by now
    // for that to work.
    Update();
}

void SoundPlayer::Update() {
    if (IsPadding()) {
        if (_asyncOperationHandle.IsDone()) StartPlaying();
    } else if (IsPlaying() && _autoStop && !(_audioSource && _audioSource->IsPlaying())) {
        Stop();
    }
}

void SoundPlayer::StartPlaying() {
    if (!_asyncOperationHandle.IsValid() || !_asyncOperationHandle.Succeeded() || !_audioSource) {
        VLog::LogError("[SoundManager]PlayBackground(path:", _path, ") is null!");
        // The line above is the same for every cause, and for effects too.
        const std::string cause = !_audioSource                      ? "its audio source is gone"
                                  : !_asyncOperationHandle.IsValid() ? "its load was released"
                                                                     : _asyncOperationHandle.Failure();
        VLog::LogError("[SoundManager] The sound \"", _path, "\" does not play: ", cause);
        // Returns the asset and makes the player idle again. It also clears `_path`, so the log
        // lines have to come first.
        return Stop();
    }
    _status = SoundPlayerStatus::Playing;
    _audioSource->clip = _asyncOperationHandle.Result();
    _audioSource->volume = _volum;
    _audioSource->loop = _loop;
    _audioSource->Play();
}

void SoundPlayer::Stop() {
    // The status guards the count of uses: a second `Stop` finds the player idle and frees
    // nothing. `_path` is the key, and so is cleared only afterwards.
    if (!IsIdle()) _cache->FreeAsset(_path);
    _status = SoundPlayerStatus::Idle;
    _path.clear();
    // The asset and the status are dealt with by now, so losing the source does not leak a use or
    // leave the player busy.
    if (!_audioSource) return;
    _audioSource->Stop();
    _audioSource->clip = nullptr;
}

void SoundPlayer::Destroy() {
    Stop();
    Host::Destroy(_audioSource);
}

void SoundPlayer::TryRecoverySound() {
    if (!IsPlaying()) return VLog::Log("TryRecoverySound sound is not playing!");
    if (!_audioSource) return VLog::Log("TryRecoverySound _audioSource is null!");
    // The clip is put back before the play state is looked at, since `Play` needs it.
    if (!_audioSource->clip) {
        VLog::Log("TryRecoverySound sound is null!");
        if (!_asyncOperationHandle.IsValid() || !_asyncOperationHandle.Succeeded()) {
            return VLog::Log("TryRecoverySound source is not valid!");
        }
        VLog::Log("TryRecoverySound get sound again!");
        _audioSource->clip = _asyncOperationHandle.Result();
    }
    if (!Host::Approximately(_audioSource->volume, _volum)) {
        VLog::Log("TryRecoverySound recovery volum!");
        _audioSource->volume = _volum;
    }
    if (_audioSource->loop != _loop) {
        VLog::Log("TryRecoverySound recovery loop!");
        _audioSource->loop = _loop;
    }
    if (!_audioSource->IsPlaying()) {
        VLog::Log("TryRecoverySound recovery play state!");
        _audioSource->Play();
    }
}

}  // namespace Framework
