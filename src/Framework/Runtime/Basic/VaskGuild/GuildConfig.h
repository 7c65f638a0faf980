/*
 * Holds the guild feature's mode as one authored value, from which both queries are derived.
 */
#pragma once

#include "host/scene/Component.h"

namespace Framework::VaskGuild {

/// The authored switch of the guild feature.
class GuildConfig : public Host::Component {
    VELKO_CLASS(GuildConfig);

public:
    enum class EDebugType : int32_t { Release = 0, Debug = 1, Disable = 15 };

    [[nodiscard]] bool IsDebug() const { return DebugType == EDebugType::Debug; }
    // Compares by order: 0 and 1 are enabled, 15 is not, and any value added below 15 would be
    // enabled too.
    [[nodiscard]] bool IsEnable() const { return DebugType < EDebugType::Disable; }

    EDebugType DebugType = EDebugType::Release;
};

VELKO_ENUM(GuildConfig::EDebugType, Release, Debug, Disable)

}  // namespace Framework::VaskGuild
