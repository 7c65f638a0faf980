#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/base/AbilityInterface/ChannelAbilities.h"
#include "sdk/base/AbilityInterface/PlatformAbilities.h"
#include "sdk/base/AbilityInterface/RuntimeAbilities.h"

namespace Velko::Base {

/// Where the SDK reaches every platform service: one slot for each ability.
///
/// Reading an empty slot fills it with the ability's default, so a read never gives null; writing null empties it.
/// Nothing is reset by a restart. Main thread only.
class VelkoAblilty {
public:
    VelkoAblilty() = delete;

    [[nodiscard]] static std::shared_ptr<IGameAssetAblility> GameAsset();
    [[nodiscard]] static std::shared_ptr<IChannelAbility> ChannelAbility();
    [[nodiscard]] static std::shared_ptr<IReportAbility> ReportAbility();
    [[nodiscard]] static std::shared_ptr<ISystemInfoAblility> SystemInfoAblility();
    [[nodiscard]] static std::shared_ptr<INativeAbiliby> NativeAbiliby();
    [[nodiscard]] static std::shared_ptr<ITimerAbility> TimerAbility();
    [[nodiscard]] static std::shared_ptr<ILoopAbility> FrameLooper();
    [[nodiscard]] static std::shared_ptr<ICloudConfigAbility> CloudConfigAbility();
    [[nodiscard]] static std::shared_ptr<ICPGameAbility> CPGameAbility();
    [[nodiscard]] static std::shared_ptr<ICPChannelIdAbility> CpChannelIdAbility();
    [[nodiscard]] static std::shared_ptr<IChannelIdAbility> VelkoChannelIdAbility();
    [[nodiscard]] static std::shared_ptr<ICpGameDataColloctor> CpGameDataColloctor();
    [[nodiscard]] static std::shared_ptr<IShareAbility> ShareAbility();

    static void SetGameAsset(std::shared_ptr<IGameAssetAblility> ability);
    static void SetChannelAbility(std::shared_ptr<IChannelAbility> ability);
    static void SetReportAbility(std::shared_ptr<IReportAbility> ability);
    static void SetSystemInfoAblility(std::shared_ptr<ISystemInfoAblility> ability);
    static void SetNativeAbiliby(std::shared_ptr<INativeAbiliby> ability);
    static void SetTimerAbility(std::shared_ptr<ITimerAbility> ability);
    static void SetFrameLooper(std::shared_ptr<ILoopAbility> ability);
    static void SetCloudConfigAbility(std::shared_ptr<ICloudConfigAbility> ability);
    static void SetCPGameAbility(std::shared_ptr<ICPGameAbility> ability);
    static void SetCpChannelIdAbility(std::shared_ptr<ICPChannelIdAbility> ability);
    static void SetVelkoChannelIdAbility(std::shared_ptr<IChannelIdAbility> ability);
    static void SetCpGameDataColloctor(std::shared_ptr<ICpGameDataColloctor> ability);
    static void SetShareAbility(std::shared_ptr<IShareAbility> ability);

    static std::optional<std::string> VelkoAccountServerUrl;
    static std::optional<std::string> VelkoServerUrl;
    static std::optional<std::string> ClientVersion;

    // Each of these asks `VelkoChannelIdAbility` anew.

    [[nodiscard]] static bool IsOfficial() {
        return Channel() >= EVelkoChannel::AppStoreCN && Channel() < EVelkoChannel::HuaWei;
    }
    [[nodiscard]] static bool IsOfficailPackage() { return Channel() == EVelkoChannel::official; }
    [[nodiscard]] static bool IsTaptap() { return Channel() == EVelkoChannel::Taptap; }
    [[nodiscard]] static bool IsToutiao() { return Channel() == EVelkoChannel::TouTiao; }
    [[nodiscard]] static bool IsKuaiShou() { return Channel() == EVelkoChannel::KuaiShou; }
    [[nodiscard]] static bool IsYouLiangHui() { return Channel() == EVelkoChannel::YouLiangHui; }
    [[nodiscard]] static bool IsHaoYouKuaiBao() { return Channel() == EVelkoChannel::HaoYouKuaiBao; }
    [[nodiscard]] static bool IsChannelHuaWei() { return Channel() == EVelkoChannel::HuaWei; }
    [[nodiscard]] static bool IsChannelYingYongBao() { return Channel() == EVelkoChannel::YingYongBao; }
    [[nodiscard]] static bool IsChannelXiaoMi() { return Channel() == EVelkoChannel::XiaoMi; }
    [[nodiscard]] static bool IsChannelOppo() { return Channel() == EVelkoChannel::Oppo; }
    [[nodiscard]] static bool IsChannelVivo() { return Channel() == EVelkoChannel::Vivo; }
    [[nodiscard]] static bool IsChannelM4399() { return Channel() == EVelkoChannel::M4399; }
    [[nodiscard]] static bool IsChannelUC() { return Channel() == EVelkoChannel::UC; }
    [[nodiscard]] static bool IsChannelBILIBILI() { return Channel() == EVelkoChannel::BILIBILI; }
    [[nodiscard]] static bool IsChannelDouYin() { return Channel() == EVelkoChannel::DouYinLianYun; }
    [[nodiscard]] static bool IsChannelHonor() { return Channel() == EVelkoChannel::Honor; }

    /// Whether this build updates itself by downloading an installer package.
    [[nodiscard]] static bool DownloadApkChannel() {
        return IsOfficailPackage() || IsToutiao() || IsKuaiShou() || IsYouLiangHui();
    }

private:
    [[nodiscard]] static EVelkoChannel Channel();
};

}  // namespace Velko::Base
