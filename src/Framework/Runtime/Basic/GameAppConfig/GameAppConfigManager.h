#pragma once

#include <memory>

#include "Framework/Runtime/Basic/Base/GameAppConfigData.h"
#include "host/scene/Component.h"

namespace Framework {

/// Reads the build configuration. The setting "build.KEY", where a deployment has one, stands in for the entry KEY.
class GameAppConfigManager : public Host::Component {
    VELKO_CLASS(GameAppConfigManager);

public:
    /// True only for exactly "True".
    [[nodiscard]] bool GetBool(std::string_view key) const;

    /// -1 for a missing key, and for anything that is not a 32-bit decimal number.
    [[nodiscard]] int32_t GetInt(std::string_view key) const;

    /// Empty for a missing key.
    [[nodiscard]] std::string GetString(std::string_view key) const;

    std::shared_ptr<GameAppConfigData> m_gameAppConfigData;  ///< May be null.
};

}  // namespace Framework
