#include "host/audio/AudioClip.h"

namespace Host {
namespace {

std::shared_ptr<Asset> LoadClip(const AssetSource& source) { return std::make_shared<AudioClip>(source.bytes); }

const bool registered = RegisterAssetLoader(".wav", LoadClip) && RegisterAssetLoader(".ogg", LoadClip) &&
                        RegisterAssetLoader(".mp3", LoadClip);

}  // namespace

VELKO_DESCRIBE(AudioClip, Asset) {}

}  // namespace Host
