#pragma once

#include "host/assets/Asset.h"
#include "host/audio/AudioOutput.h"

namespace Host {

/// The kinds of sound file. A clip's own bytes tell which it is.
enum class AudioType : int32_t { Unknown, Wav, OggVorbis, Mpeg };
VELKO_ENUM(AudioType, Unknown, Wav, OggVorbis, Mpeg)

/// A sound, decoded whole. It is what a ".wav", ".ogg" or ".mp3" key loads as.
class AudioClip final : public Asset {
    VELKO_CLASS(AudioClip);

public:
    /// Throws `FormatError`.
    explicit AudioClip(Core::ByteView file) : m_samples(AudioOutput::Decode(file)) {}

    [[nodiscard]] std::chrono::nanoseconds Length() const { return AudioOutput::LengthOf(*m_samples); }

private:
    friend class AudioSource;

    std::shared_ptr<AudioOutput::Samples> m_samples;
};

}  // namespace Host
