#pragma once

#include <memory>
#include <string>

#include "core/Event.h"
#include "host/scene/Component.h"
#include "host/video/TheoraClip.h"

namespace Host {

/// Plays the pictures of a packaged Ogg Theora file into a texture, in unscaled time, while it runs.
/// Its events are raised by its frame, never by a call, and a handler may stop or destroy it.
class VideoPlayer final : public Component {
    VELKO_CLASS(VideoPlayer);

public:
    /// Opens `url` in the next frame, which ends in `prepareCompleted`, with the first picture shown, or in
    /// `errorReceived`. Whatever was playing stops.
    void Prepare();

    /// Goes on from where it is, or after the end from the front. It prepares first if it must.
    void Play();
    void Pause() { m_playing = false; }

    /// Also lets go of the file, and calls a preparation off.
    void Stop();

    [[nodiscard]] bool IsPrepared() const { return m_clip != nullptr; }
    [[nodiscard]] bool IsPlaying() const { return m_playing && m_clip; }

    /// In seconds; 0 until it is prepared.
    [[nodiscard]] double CurrentTime() const { return m_time; }
    [[nodiscard]] double Length() const { return m_clip ? m_clip->Length() : 0; }

    /// "jar:file://" + `Application::DataPath` + "!/assets/" + the name of a packaged file.
    std::string url;
    std::shared_ptr<RenderTexture> targetTexture;
    bool playOnAwake = true;  ///< If it has an address by then.

    Core::Event<> prepareCompleted;
    Core::Event<> endReached;
    Core::Event<const std::string&> errorReceived;  ///< It has stopped by then.

private:
    void OnWake() override;
    void OnFrame() override;
    [[nodiscard]] bool TryShow(double time);

    std::unique_ptr<TheoraClip> m_clip;
    std::optional<int64_t> m_preparingSince;  ///< A frame.
    double m_time = 0;
    bool m_playing = false;
};

}  // namespace Host
