/*
 * Answers questions about features, login, updates and server state from a map of remotely
 * supplied values. ICloudConfigData is the read-only view; VelkoCloudConfigData looks up its
 * inherited board at each call, so a replaced map takes effect at the next question. Where a key
 * is missing or its value does not convert, the default written beside the key is the answer. The
 * type of that default also selects the type the value is converted to.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/base/Data/DataBlackBoard.h"

namespace Velko::Base {

/// The switches of the remote configuration.
class ICloudConfigData {
public:
    virtual ~ICloudConfigData() = default;

    virtual bool IfEnableDeleteAccount() const = 0;
    virtual bool IfEnableLogOut() const = 0;
    virtual std::string PreReleaseVersion() const = 0;
    virtual std::string ServerMaintainTime() const = 0;
    virtual bool IsEnabledReview() const = 0;
    virtual bool IsEnabledAnnouncement() const = 0;
    virtual bool IsEnabledShare() const = 0;
    virtual bool IsEnabledRedeemCode() const = 0;
    virtual bool IsEnabledVideoReward() const = 0;
    virtual bool IfEnableGiftCode() const = 0;
    virtual std::string LoginTip() const = 0;
    virtual bool IfBlockLogin() const = 0;
    virtual bool IfEnableAd() const = 0;
    virtual int64_t ServerTime() const = 0;
    virtual bool IfEnablePhoneUnBind() const = 0;
    virtual bool IsWeixinLoginEnable() const = 0;
    virtual bool IsQQLoginEnable() const = 0;
    virtual bool NeedForceUpdate() const = 0;
    virtual bool NeedShowWarnUpdate() const = 0;
    virtual std::string upgradeURI() const = 0;
    virtual std::string upgradeTip() const = 0;
    virtual int32_t upgradeType() const = 0;
    virtual bool IfWeChetAppleReviewMode() const = 0;
    virtual bool IfShowWechatFriends() const = 0;
    virtual std::string LocalAdsList() const = 0;
};

/// The remote configuration. Each switch is read from the board when it is asked for.
class VelkoCloudConfigData : public DataBlackBoard, public ICloudConfigData {
public:
    bool IfEnableDeleteAccount() const override { return Get("IfEnableDeleteAccount", false); }
    bool IfEnableLogOut() const override { return Get("IfEnableLogOut", false); }
    // The key starts with a small letter, unlike those around it. The literal default picks the
    // const char* overload of Get, which returns a std::string.
    std::string PreReleaseVersion() const override { return Get("preReleaseVersion", ""); }
    std::string ServerMaintainTime() const override { return Get("ServerMaintainTime", ""); }
    bool IsEnabledReview() const override { return Get("IsEnabledReview", false); }
    bool IsEnabledAnnouncement() const override { return Get("IsEnabledAnnouncement", false); }
    bool IsEnabledShare() const override { return Get("IsEnabledShare", false); }
    bool IsEnabledRedeemCode() const override { return Get("IsEnabledRedeemCode", false); }
    bool IsEnabledVideoReward() const override { return Get("IsEnabledVideoReward", false); }
    bool IfEnableGiftCode() const override { return Get("IfEnableGiftCode", false); }
    std::string LoginTip() const override { return Get("LoginTip", ""); }
    bool IfBlockLogin() const override { return Get("IfBlockLogin", false); }
    // On unless the configuration says otherwise, as are the Weixin and QQ logins below; the other
    // switches default to off.
    bool IfEnableAd() const override { return Get("IfEnableAd", true); }
    // The default is spelled as int64_t because a plain 0 would have the value read as an int.
    int64_t ServerTime() const override { return Get("ServerTime", int64_t{0}); }
    bool IfEnablePhoneUnBind() const override { return Get("IfEnablePhoneUnBind", false); }
    bool IsWeixinLoginEnable() const override { return Get("IsWeixinLoginEnable", true); }
    bool IsQQLoginEnable() const override { return Get("IsQQLoginEnable", true); }
    // 1 forces the update and 2 only warns, so at most one of the two is true; with any other
    // number, 0 included, both are false.
    bool NeedForceUpdate() const override { return upgradeType() == 1; }
    bool NeedShowWarnUpdate() const override { return upgradeType() == 2; }
    std::string upgradeURI() const override { return Get("upgradeURI", ""); }
    std::string upgradeTip() const override { return Get("upgradeTip", ""); }
    bool IfWeChetAppleReviewMode() const override { return Get("IfWeChetAppleReviewMode", false); }
    bool IfShowWechatFriends() const override { return Get("IfShowWechatFriends", false); }
    std::string LocalAdsList() const override { return Get("LocalAdsList", ""); }
    bool EnableDownloadApk() const { return Get("enableDownloadApk", false); }

    /// A service that sends no "upgradeType" has the number under "upgradeTip".
    int32_t upgradeType() const override {
        // Only the key's presence decides: an "upgradeType" that is null or does not convert gives
        // 0 without a look at "upgradeTip". With neither key present, the read of "upgradeTip"
        // fails and gives 0 as well.
        return Get(mBlackBoard->Contains("upgradeType") ? "upgradeType" : "upgradeTip", 0);
    }
};

}  // namespace Velko::Base
