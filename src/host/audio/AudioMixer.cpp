#include "host/audio/AudioMixer.h"

#include <cmath>

namespace Host {

VELKO_DESCRIBE(AudioMixer, Asset) { VELKO_FIELDS(parameters); }
VELKO_DESCRIBE(AudioMixerGroup, Asset) { VELKO_FIELDS(mixer, volumes); }

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    float* value = parameters.Find(parameter);
    if (value) *value = decibels;
    return value != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const float* value = parameters.Find(parameter);
    return value ? std::optional(*value) : std::nullopt;
}

float AudioMixerGroup::Gain() const {
    float decibels = 0;
    for (const std::string& volume : volumes) decibels += mixer ? mixer->GetFloat(volume).value_or(0) : 0;
    return decibels <= -80 ? 0 : std::pow(10.0F, decibels / 20);
}

}  // namespace Host
