#include "sdk/base/VelkoAblilty.h"

#include "sdk/base/DefaultAbility/DefaultChannelAbilities.h"
#include "sdk/base/DefaultAbility/DefaultPlatformAbilities.h"
#include "sdk/base/DefaultAbility/DefaultRuntimeAbilities.h"

namespace Velko::Base {
namespace {

template <class Ability>
std::shared_ptr<Ability>& Slot() {
    static auto& slot = *new std::shared_ptr<Ability>;
    return slot;
}

template <class Ability, class Default>
std::shared_ptr<Ability> Read() {
    if (!Slot<Ability>()) Slot<Ability>() = std::make_shared<Default>();
    return Slot<Ability>();
}

}  // namespace

VELKO_DESCRIBE(IVelkoAssembleStarter) {}

#define VELKO_ABILITY_SLOT(Name, Ability, Default)                                     \
    std::shared_ptr<Ability> VelkoAblilty::Name() { return Read<Ability, Default>(); } \
    void VelkoAblilty::Set##Name(std::shared_ptr<Ability> ability) { Slot<Ability>() = std::move(ability); }

VELKO_ABILITY_SLOT(GameAsset, IGameAssetAblility, DefaultGameAsset)
VELKO_ABILITY_SLOT(ChannelAbility, IChannelAbility, DefaultIChannelAbility)
VELKO_ABILITY_SLOT(ReportAbility, IReportAbility, DefaultReportAbility)
VELKO_ABILITY_SLOT(SystemInfoAblility, ISystemInfoAblility, DefaultSystemInfoAblility)
VELKO_ABILITY_SLOT(NativeAbiliby, INativeAbiliby, DefaultINativeAbility)
VELKO_ABILITY_SLOT(TimerAbility, ITimerAbility, DefaultTimerAbility)
VELKO_ABILITY_SLOT(FrameLooper, ILoopAbility, DefaultLooperAbility)
VELKO_ABILITY_SLOT(CloudConfigAbility, ICloudConfigAbility, DefaultCloudConfigAbility)
VELKO_ABILITY_SLOT(CPGameAbility, ICPGameAbility, DefaultCPGameAbility)
VELKO_ABILITY_SLOT(CpChannelIdAbility, ICPChannelIdAbility, DefaultCPChannelIdAbility)
VELKO_ABILITY_SLOT(VelkoChannelIdAbility, IChannelIdAbility, DefaultVelkoChannelIdAbility)
VELKO_ABILITY_SLOT(CpGameDataColloctor, ICpGameDataColloctor, DefaultCpGameColloctor)
VELKO_ABILITY_SLOT(ShareAbility, IShareAbility, DefaultShareAbility)

#undef VELKO_ABILITY_SLOT

std::optional<std::string> VelkoAblilty::VelkoAccountServerUrl;
std::optional<std::string> VelkoAblilty::VelkoServerUrl;
std::optional<std::string> VelkoAblilty::ClientVersion;

EVelkoChannel VelkoAblilty::Channel() { return static_cast<EVelkoChannel>(VelkoChannelIdAbility()->GetChannelId()); }

}  // namespace Velko::Base
