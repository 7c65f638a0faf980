/*
 * Describes the guild switch to the host, with `DebugType` as its field.
 */
#include "Framework/Runtime/Basic/VaskGuild/GuildConfig.h"

namespace Framework::VaskGuild {

VELKO_DESCRIBE(GuildConfig, Host::Component) { VELKO_FIELDS(DebugType); }

}  // namespace Framework::VaskGuild
