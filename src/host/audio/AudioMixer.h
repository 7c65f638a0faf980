#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "host/assets/Asset.h"

namespace Host {

/// Named volumes in decibels: 0 is full volume, -6 about half, and -80 or less silence.
class AudioMixer final : public Asset {
    VELKO_CLASS(AudioMixer);

public:
    /// Answers false, and does nothing, for a name that the mixer was not authored with.
    bool SetFloat(std::string_view parameter, float decibels);
    [[nodiscard]] std::optional<float> GetFloat(std::string_view parameter) const;

    Core::OrderedMap<std::string, float> parameters;
};

/// A way through a mixer. A source that is routed to it is heard at the sum of the named volumes.
class AudioMixerGroup final : public Asset {
    VELKO_CLASS(AudioMixerGroup);

public:
    /// As a factor.
    [[nodiscard]] float Gain() const;

    std::shared_ptr<AudioMixer> mixer;
    std::vector<std::string> volumes;  ///< Such as "MasterVolume" and the group's own.
};

}  // namespace Host
