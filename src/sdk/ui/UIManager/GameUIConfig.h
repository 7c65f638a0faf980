#pragma once

#include <string>
#include <vector>

#include "host/scene/Component.h"

namespace Velko::UI::CN {

/// One row of a game's table of screens.
struct GameUIConfig {
    uint32_t ID = 0;               ///< Shares its range with the instance ids of tips, which begin at 10001.
    std::string UILogicClassName;  ///< A full name, as "HotFix.Shop", perhaps with its module: "HotFix.Shop, HotFix".
    std::string AssetPath;         ///< The template's key for the `GameAsset` ability.
};
VELKO_RECORD(GameUIConfig, ID, UILogicClassName, AssetPath)

/// The whole table, for a game that keeps it in a file. The library reads none itself.
struct VelkoUIConfig {
    std::vector<GameUIConfig> UIConfig;
};
VELKO_RECORD(VelkoUIConfig, UIConfig)

/// A mark for a game's own use.
class GameUILayer : public Host::Component {
    VELKO_CLASS(GameUILayer);
};

}  // namespace Velko::UI::CN
