#pragma once

#include <memory>
#include <string>

#include "core/Enum.h"
#include "core/reflection/Reflection.h"
#include "sdk/base/AbilityInterface/ResultCallback.h"

namespace Host {
class Texture;
}

namespace VelkoSDK::VelkoBase::Runtime {

enum class AppShareType : int32_t {
    QQ_ZONE,
    QQ_SHUOSHUO,
    QQ_TALK,
    WECHAT_TIMELINE,
    WECHAT_TALK,
    WEIBO,
    FaceBook,
    Instagram,
    Twitter
};
VELKO_ENUM(AppShareType, QQ_ZONE, QQ_SHUOSHUO, QQ_TALK, WECHAT_TIMELINE, WECHAT_TALK, WEIBO, FaceBook, Instagram,
           Twitter)

}  // namespace VelkoSDK::VelkoBase::Runtime

// The abilities that stand for the device and for the services beside the app.
namespace Velko::Base {

class ISystemInfoAblility {
public:
    virtual ~ISystemInfoAblility() = default;

    virtual bool IsEditor() = 0;
    virtual bool IsAndroid() = 0;
    virtual bool IsIOS() = 0;
    virtual bool IsWebGL() = 0;
    virtual bool IsOpenHarmeny() = 0;
    virtual std::string GetDeviceID() = 0;
    virtual std::string PackageName() = 0;
    virtual std::string VersionName() = 0;
    virtual int32_t VersionCode() = 0;
    virtual int32_t OsCode() = 0;
    virtual std::string Platform() = 0;

    /// A tag such as "zh-CN".
    virtual std::string Language() = 0;
};

/// The native SDK hub, whose calls go by name. A `WithSafe` form hands the same result to its callback.
class INativeAbiliby {
public:
    virtual ~INativeAbiliby() = default;

    virtual std::string CallApiReturnString(const std::string& api) = 0;
    virtual int32_t CallApiReturnInt(const std::string& api) = 0;
    virtual bool CallApiReturnBool(const std::string& api) = 0;
    virtual void CallApiReturnStringWithSafe(const std::string& api,
                                             Core::Delegate<void(const std::string&)> onResult) = 0;
    virtual void CallApiReturnIntWithSafe(const std::string& api, Core::Delegate<void(int32_t)> onResult) = 0;
    virtual void CallApiReturnBoolWithSafe(const std::string& api, Core::Delegate<void(bool)> onResult) = 0;
    virtual void RequestAsyncFuntion(const std::string& api, const std::string& msg, ResultCallback onResult,
                                     ResultCallback onError) = 0;
    virtual void Log(const std::string& msg) = 0;
    virtual void Restart() = 0;
};

/// The analytics service.
class IReportAbility {
public:
    virtual ~IReportAbility() = default;

    virtual bool IsInit() = 0;
    virtual void Track(const std::string& eventName, const Core::Value::Map& properties) = 0;
    virtual void SetSuperProperties(const Core::Value::Map& superProperties) = 0;
    virtual void UserSet(const Core::Value::Map& properties) = 0;
    virtual void TrackFirst(const std::string& eventName, const Core::Value::Map& eventParams) = 0;
    virtual std::string GetDeviceId() = 0;
    virtual std::string GetDistinctId() = 0;
};

class IShareAbility {
public:
    using AppShareType = VelkoSDK::VelkoBase::Runtime::AppShareType;

    virtual ~IShareAbility() = default;

    virtual void Share(AppShareType shareChannel, const std::string& title, const std::string& des,
                       const std::string& url, std::shared_ptr<Host::Texture> texture2D,
                       Core::Delegate<void(bool)> onComplete) = 0;
    virtual bool IsQQInstalled() = 0;
    virtual bool IsWechatInstalled() = 0;
    virtual bool IsWeiboInstalled() = 0;
};

}  // namespace Velko::Base
