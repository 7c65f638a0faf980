#include "host/audio/AudioSource.h"

#include "host/loop/Time.h"

namespace Host {

VELKO_DESCRIBE(AudioSource, Component) { VELKO_FIELDS(clip, outputGroup, volume, loop, playOnEnable); }

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    if (!m_channel) m_channel.emplace();
    m_endsAt = loop ? std::nullopt : std::optional(Time::Now() + clip->Length());
    m_pausedAt.reset();
    ApplyGain();
    m_channel->Play(clip->m_samples, loop);
}

void AudioSource::Stop() {
    // The device lags behind the clock, so a clip that has run its length is left to ring out.
    if (IsPlaying() || (m_channel && m_pausedAt)) m_channel->Halt();
    m_pausedAt.reset();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_pausedAt = Time::Now();
    m_channel->SetPaused(true);
}

void AudioSource::UnPause() {
    if (!m_channel || !m_pausedAt) return;
    if (m_endsAt) *m_endsAt += Time::Now() - *m_pausedAt;
    m_pausedAt.reset();
    m_channel->SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return m_channel && m_channel->IsLive() && !m_pausedAt && (!m_endsAt || Time::Now() < *m_endsAt);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    if (IsPlaying()) ApplyGain();
}

void AudioSource::ApplyGain() { m_channel->SetGain(volume * (outputGroup ? outputGroup->Gain() : 1)); }

}  // namespace Host
