/*
 * Routes sound requests to players that share one `SoundCache`, and drives players and cache from
 * `OnLateFrame`. `OnWake` makes the cache and must come before `OnInit`, which hands it to each
 * player. Volumes go to the mixer rather than to the players, and the last background and effect
 * values are remembered so that `Recover` can write them again after a change of focus or device.
 */
#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"

#include "Log/Runtime/VLog.h"
#include "host/scene/SceneObject.h"

namespace Framework {

VELKO_DESCRIBE(SoundManager, Host::Component) {
    VELKO_FIELDS(_resourcesManager, _audioMixer, _backgroundAudioSource, _backgroundMixerGroup, _backgroundVolumeName,
                 _soundEffectMixerGroup, _soundEffectVolumeName, _soundEffectPoolCount);
}

void SoundManager::OnWake() { _soundCache = std::make_shared<SoundCache>(_resourcesManager); }

void SoundManager::OnInit() {
    // Tearing down first makes a repeated `OnInit` harmless: the handler is not added twice, and
    // earlier effect players are destroyed before their ids are used again.
    OnDeInit();
    Host::AudioOutput::ConfigurationChanged().Add(Core::Bind(this, &SoundManager::OnAudioConfigurationChanged));
    for (int32_t id = 1; id <= _soundEffectPoolCount; ++id) {
        const auto source = Owner()->AddComponent<Host::AudioSource>();
        source->outputGroup = _soundEffectMixerGroup;
        _effectPlayerDic.Add(id, SoundPlayer(id, source, true, _soundCache));
    }
    if (_backgroundAudioSource) _backgroundAudioSource->outputGroup = _backgroundMixerGroup;
    _backgroundSoundPlayer.emplace(BackgroundMusicPlayerId, _backgroundAudioSource, false, _soundCache);
}

void SoundManager::OnDeInit() {
    Host::AudioOutput::ConfigurationChanged().Remove(Core::Bind(this, &SoundManager::OnAudioConfigurationChanged));
    StopBackground();
    _backgroundSoundPlayer.reset();
    // The exchange empties the member before the first `Destroy`, so the pool already counts as
    // empty while its players go.
    for (auto& [id, player] : std::exchange(_effectPlayerDic, {})) player.Destroy();
}

int32_t SoundManager::PlaySound(const std::string& path, float volume, bool loop, bool check) {
    // The checks run before a player is chosen, so a refused sound takes none. For a clip last
    // asked for at 10.00 s, a call at 10.05 s gives 0, while one at 10.20 s goes on.
    if (!_isSoundEffectOpen || path.empty() || (check && !CheckSoundPlay(path))) return 0;
    for (auto& [id, player] : _effectPlayerDic) {
        // The id names the player, not this one sound. Once idle, the player is used again under
        // the same id, so an id kept for long may stop a later sound.
        if (player.IsIdle()) return player.Play(path, volume, loop), id;
    }
    return 0;
}

void SoundManager::StopSound(int32_t id) {
    // The 0 of a refused `PlaySound` is not in the pool, as ids start at 1, and so ends in the
    // error log.
    if (SoundPlayer* player = _effectPlayerDic.Find(id)) return player->Stop();
    VLog::LogError(Core::Format("SoundManager.StopLoopSound can not find audio source, id={0}", id));
}

bool SoundManager::CheckSoundPlay(std::string_view path) const {
    // An uncached clip reports 9999 and therefore passes.
    return !_soundCache || _soundCache->GetAssetUseElapse(path) > 0.1F;
}

void SoundManager::PlayBackground(const std::string& path, float volume) {
    if (path.empty() || !_backgroundAudioSource || !_backgroundSoundPlayer) return;
    _backgroundSoundPlayer->Stop();
    _backgroundSoundPlayer->Play(path, volume, true);
}

void SoundManager::StopBackground() {
    if (_backgroundSoundPlayer) _backgroundSoundPlayer->Stop();
}

void SoundManager::PauseBackground() {
    if (_backgroundAudioSource) _backgroundAudioSource->Pause();
}

void SoundManager::UnPauseBackground() {
    if (_backgroundAudioSource) _backgroundAudioSource->UnPause();
}

void SoundManager::SetMasterVolume(float volume) {
    if (_audioMixer) _audioMixer->SetFloat("MasterVolume", volume);
}

void SoundManager::SetBackgroundVolume(float volume) {
    // Remembered even when there is no mixer or group to write to, since `Recover` reads it.
    _backgroundVolume = volume;
    if (_audioMixer && _backgroundMixerGroup) _audioMixer->SetFloat(_backgroundVolumeName, volume);
}

void SoundManager::SetSoundEffectVolume(float volume) {
    _soundEffectVolume = volume;
    if (_audioMixer && _soundEffectMixerGroup) _audioMixer->SetFloat(_soundEffectVolumeName, volume);
}

std::shared_ptr<Host::AudioMixerGroup> SoundManager::GetAudioMixerGroup(SoundName soundName) const {
    if (soundName == SoundName::SoundEffect) return _soundEffectMixerGroup;
    return soundName == SoundName::Background ? _backgroundMixerGroup : nullptr;
}

void SoundManager::OnLateFrame() {
    if (_backgroundSoundPlayer) _backgroundSoundPlayer->Update();
    for (auto& [id, player] : _effectPlayerDic) player.Update();
    _soundCache->Update();
}

void SoundManager::OnFocus(bool hasFocus) {
    VLog::LogFormat("SoundManager OnApplicationFocus {0} bv={1}!", hasFocus, MixerBackgroundVolume());
    // Output is started on losing focus too, but only a gain restores the music and volumes.
    Host::AudioOutput::Start();
    if (hasFocus) Recover();
}

void SoundManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    VLog::LogFormat("SoundManager device was changed : {0} bv={1}!", deviceWasChanged, MixerBackgroundVolume());
    Host::AudioOutput::Start();
    Recover();
}

float SoundManager::MixerBackgroundVolume() const {
    // A missing mixer and a failed read both give 0, the same as full volume, so the value suits
    // only the logs.
    return _audioMixer ? _audioMixer->GetFloat(_backgroundVolumeName).value_or(0) : 0;
}

void SoundManager::Recover() {
    if (_backgroundSoundPlayer) _backgroundSoundPlayer->TryRecoverySound();
    // A volume that was never set is still 0, so this writes full volume for it.
    SetBackgroundVolume(_backgroundVolume);
    SetSoundEffectVolume(_soundEffectVolume);
}

}  // namespace Framework
