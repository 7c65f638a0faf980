#pragma once

#include <chrono>
#include <memory>

#include "core/Bytes.h"
#include "core/Event.h"

/// The sound device. The setting "audio.driver" picks a driver, such as "dummy" for silence; without a working device
/// the output is silent too. Main thread only.
namespace Host::AudioOutput {

/// Opens the device, unless it is open. Whatever needs it does this itself.
void Start();

/// Opens the device anew, which stops every source, and raises `ConfigurationChanged`. The host does this when a device
/// comes or goes.
void Reset(bool deviceWasChanged);
[[nodiscard]] Core::Event<bool>& ConfigurationChanged();

/// Decoded sound in the device's format.
struct Samples;

/// Takes WAV, Ogg and MP3. Throws `FormatError`.
[[nodiscard]] std::shared_ptr<Samples> Decode(Core::ByteView file);
[[nodiscard]] std::chrono::nanoseconds LengthOf(const Samples& samples);

/// One voice of the device, which is free for others again when this goes.
class Channel {
public:
    Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void Play(std::shared_ptr<Samples> samples, bool loop);
    void Halt();
    void SetPaused(bool paused);

    /// From 0 to 1.
    void SetGain(float gain);

    /// Played, and not cut off since by `Halt` or by a reset of the device. It may have run to its end.
    [[nodiscard]] bool IsLive() const;

private:
    std::shared_ptr<Samples> m_samples;
    int m_index;
    int m_opening = 0;
};

}  // namespace Host::AudioOutput
