/*
 * Plays a clip from the frame loop: Prepare, Play and Stop only set state, and OnFrame acts on it.
 * A frame after the one that called Prepare opens the file through TryShow, and later frames
 * advance the time while it plays. A Core::Error on the way stops the player before it is
 * reported.
 */
#include "host/video/VideoPlayer.h"

#include "host/assets/Resources.h"
#include "host/loop/Time.h"
#include "host/system/Application.h"

namespace Host {
namespace {

Core::Bytes ReadPackaged(std::string_view url) {
    const std::string package = Core::Format("jar:file://{0}!/assets/", Application::DataPath().string());
    const auto file = url.starts_with(package) ? Resources::Locate(url.substr(package.size())) : std::nullopt;
    if (!file) throw Core::IoError(Core::Format("No packaged file has the address {0}", url));
    return Core::ReadFile(*file);
}

}  // namespace

VELKO_DESCRIBE(VideoPlayer, Component) { VELKO_FIELDS(url, targetTexture, playOnAwake); }

void VideoPlayer::Prepare() {
    Stop();
    m_preparingSince = Time::FrameCount();
}

void VideoPlayer::Play() {
    if (!m_clip && !m_preparingSince) Prepare();
    if (m_time >= Length()) m_time = 0;
    m_playing = true;
}

void VideoPlayer::Stop() {
    m_clip.reset();
    m_preparingSince.reset();
    m_time = 0;
    m_playing = false;
}

void VideoPlayer::OnWake() {
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::OnFrame() {
    if (m_preparingSince && *m_preparingSince < Time::FrameCount()) {
        // Cleared before the handlers run, so a Prepare called by one of them is not lost.
        m_preparingSince.reset();
        if (TryShow(0)) prepareCompleted.RaiseGuarded();
    } else if (IsPlaying() && TryShow(std::min(m_time + Time::UnscaledDeltaTime(), Length())) && m_time >= Length()) {
        // Cleared before the event, so that a handler's Play lasts. Nothing touches the player
        // afterwards, as a handler may have destroyed it.
        m_playing = false;
        endReached.RaiseGuarded();
    }
}

bool VideoPlayer::TryShow(double time) {
    try {
        if (!m_clip) m_clip = std::make_unique<TheoraClip>(ReadPackaged(url));
        m_time = time;
        if (m_clip->Seek(time) && targetTexture) m_clip->DrawInto(*targetTexture);
        return true;
    } catch (const Core::Error& failure) {
        Stop();
        errorReceived.RaiseGuarded(failure.what());
        return false;
    }
}

}  // namespace Host
