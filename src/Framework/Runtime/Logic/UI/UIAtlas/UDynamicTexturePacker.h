#pragma once

#include <memory>

#include "Framework/Runtime/Logic/UI/UIAtlas/UAtlasData.h"
#include "Framework/Runtime/Logic/UI/UIAtlas/UTexturePacker.h"

namespace Framework::Logic::UI::UDynamicTexturePacker {

/// Packs the textures into `texture`, and gives an atlas with an entry for each, named like it. A missing one keeps its
/// index, with an empty name and no sprite. Null when they do not fit.
[[nodiscard]] std::shared_ptr<UAtlasData> DynamicTexturePacker(const std::shared_ptr<Host::Texture>& texture,
                                                               UTexturePacker::Textures textures, int32_t padding,
                                                               int32_t maxSize, bool forceSquare);

}  // namespace Framework::Logic::UI::UDynamicTexturePacker
