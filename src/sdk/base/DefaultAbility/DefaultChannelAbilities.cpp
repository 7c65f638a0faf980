/*
 * Supplies the channel id and name from the Android manifest, translates the id to login and
 * payment codes, and stands in for the game's dialogs. GetMetaDataValue hands ReadMetaData a slot
 * on its default; ReadMetaData walks from the current activity to the application's meta-data and
 * overwrites the slot only when it finds a value. The other classes that need the id ask the
 * registry for it instead of reading the manifest themselves. Dialog and account requests are
 * answered through AnswerSoon, after a short wait.
 */
#include "sdk/base/DefaultAbility/DefaultChannelAbilities.h"

#include <algorithm>

#include "core/Console.h"
#include "host/loop/Wait.h"
#include "host/platform/PlatformBridge.h"
#include "sdk/base/Util/NativeMetaDataHelper.h"
#include "sdk/base/VelkoAblilty.h"

namespace Velko::Base {
namespace {

struct ChannelCodes {
    EVelkoChannel channel;
    CpEnumPlatformType login;
    CpEnumPayType pay;
};

/// None for a channel without a store of its own.
const ChannelCodes* CodesOf(int32_t channelId) {
    using enum EVelkoChannel;
    using Login = CpEnumPlatformType;
    using Pay = CpEnumPayType;
    // Static, because CodesOf returns a pointer into the table. Each row gives a channel both its
    // login code and its payment code.
    static constexpr ChannelCodes all[] = {
        {AppStoreCN, Login::CHANNEL_IOS, Pay::CHANNEL_IOS},
        {HuaWei, Login::CHANNEL_HUAWEI, Pay::CHANNEL_HUAWEI},
        {YingYongBao, Login::CHANNEL_YYB, Pay::CHANNEL_YYB},
        {XiaoMi, Login::CHANNEL_XIAOMI, Pay::CHANNEL_XIAOMI},
        {Oppo, Login::CHANNEL_OPPO, Pay::CHANNEL_OPPO},
        {Vivo, Login::CHANNEL_VIVO, Pay::CHANNEL_VIVO},
        {M4399, Login::CHANNEL_M4399, Pay::CHANNEL_M4399},
        {UC, Login::CHANNEL_UC, Pay::CHANNEL_UC},
        {BILIBILI, Login::CHANNEL_BILIBILI, Pay::CHANNEL_BILIBILI},
        {DouYinLianYun, Login::CHANNEL_DOUYIN, Pay::CHANNEL_DOUYIN},
        {Honor, Login::CHANNEL_HONOR, Pay::CHANNEL_HONOR},
    };
    const auto found = std::ranges::find(all, static_cast<EVelkoChannel>(channelId), &ChannelCodes::channel);
    return found == std::end(all) ? nullptr : found;
}

// Names the Bundle getter for a type. Any other type throws, which ReadMetaData's guard turns into
// a log line, so the default stays.
const char* GetterFor(const Core::Type& type) {
    switch (type.Kind()) {
        case Core::TypeKind::Text: return "getString";
        case Core::TypeKind::Int32: return "getInt";
        case Core::TypeKind::Bool: return "getBoolean";
        case Core::TypeKind::Float: return "getFloat";
        default: throw Core::NotSupportedError(Core::Format("Type {0} is not supported", type.Name()));
    }
}

/// Gives what it is given, after logging it as a step on the way to the meta-data.
template <class T>
T Step(std::string_view name, T found) {
    Core::Console::Log(Core::Format("[MetaDataRetriever] {0}: {1}", name, found));
    return found;
}

// The callback and its arguments are taken by value, so the coroutine holds its own copies during
// the wait, when the caller's are gone.
template <class... Args>
Core::Task<> AnswerSoon(Core::Delegate<void(Args...)> callback, Args... arguments) {
    co_await Host::Delay(std::chrono::milliseconds(10));
    if (callback) callback(arguments...);
}

}  // namespace

int32_t DefaultVelkoChannelIdAbility::GetChannelId() {
    const int32_t channelId = GetMetaDataValue("CHANNEL_ID", 0);
    Core::Console::Log(Core::Format("GetChannelId: {0}", channelId));
    return channelId;
}

std::string DefaultVelkoChannelIdAbility::GetChannelName() {
    Core::Console::Log("GetChannelName");
    // The type is spelled out because the literal alone would make T a const char*.
    return GetMetaDataValue<std::string>("CHANNEL_NAME", "unknown");
}

// An early return, or a failure before the assignment, leaves the slot as it came, holding the
// caller's default.
void DefaultVelkoChannelIdAbility::ReadMetaData(const std::string& key, Core::Slot to) {
    using Object = Host::PlatformObject::Pointer;
    Core::Guarded(
        [&] {
            const Object player = Host::PlatformBridge::FindClass(Host::PlatformBridge::PlayerClass);
            const Object activity = Step("currentActivity", player->Get<Object>("currentActivity"));
            if (!activity) return Core::Console::Warning("Failed to get currentActivity.");
            const Object packageManager = Step("packageManager", activity->CallObject("getPackageManager"));
            const auto packageName = Step("packageName", activity->Call<std::string>("getPackageName"));
            // Android fills metaData only when this flag is passed, and leaves it null for an app
            // without entries.
            const Object info = Step("packageInfo", packageManager->CallObject("getApplicationInfo", packageName,
                                                                               NativeMetaDataHelper::GetMetaDataFlag));
            const Object metaData = Step("metaData", info->Get<Object>("metaData"));
            if (!metaData) return Core::Console::Warning("Failed to get meta-data: metaData is null");

            const char* getter = GetterFor(*to.type);
            // The key is checked first, since a Bundle getter answers a missing key with 0, false
            // or null, and a 0 would replace the caller's default.
            const auto value =
                metaData->Call<bool>("containsKey", key) ? metaData->Call<Core::Value>(getter, key) : nullptr;
            if (!value.IsNone()) value.AssignTo(to);
            // Logs what the slot ends up with, so a missing key shows the default.
            Core::Console::Log(Core::Format("Get meta-data: {0} value: {1}", key, Core::Value::CopyOf(to)));
        },
        [](const std::exception& failure) {
            Core::Console::Error(Core::Format("Failed to get meta-data: {0}", failure.what()));
        });
}

int32_t DefaultIChannelAbility::GetChannelId() { return VelkoAblilty::VelkoChannelIdAbility()->GetChannelId(); }
std::string DefaultIChannelAbility::GetChannelName() { return VelkoAblilty::VelkoChannelIdAbility()->GetChannelName(); }

void DefaultCPGameAbility::Logout(Core::Delegate<void(bool)> result) { AnswerSoon(std::move(result), true); }
void DefaultCPGameAbility::Unregested(Core::Delegate<void(bool)> result) { AnswerSoon(std::move(result), true); }

// Only onOk is called; onCancel is dropped.
void DefaultCPGameAbility::ShowPopup(const std::string& /*title*/, const std::string& /*content*/, bool /*showClose*/,
                                     Core::Action onOk, Core::Action /*onCancel*/) {
    AnswerSoon(std::move(onOk));
}

void DefaultCPGameAbility::ShowConfirm(const std::string& /*content*/, bool /*showClose*/, Core::Action onOk) {
    AnswerSoon(std::move(onOk));
}

uint32_t DefaultCPChannelIdAbility::GetLoginChannel() {
    const int32_t channelId = VelkoAblilty::VelkoChannelIdAbility()->GetChannelId();
    if (const ChannelCodes* codes = CodesOf(channelId)) return static_cast<uint32_t>(codes->login);
    const auto channel = static_cast<EVelkoChannel>(channelId);
    // The official channels fill the range from official up to, but not including, HuaWei. The
    // table is asked first, so a channel with its own row keeps its own code even inside that
    // range.
    const bool official = channel >= EVelkoChannel::official && channel < EVelkoChannel::HuaWei;
    return official ? static_cast<uint32_t>(CpEnumPlatformType::CHANNEL_OFFICAL) : 0;
}

uint32_t DefaultCPChannelIdAbility::GetPayChannel() {
    return TransChannelToPayChannel(static_cast<uint32_t>(VelkoAblilty::VelkoChannelIdAbility()->GetChannelId()));
}

uint32_t DefaultCPChannelIdAbility::TransChannelToPayChannel(uint32_t channel) {
    // The cast undoes the one in GetPayChannel: an id of -1 arrives as 4294967295 and becomes -1
    // again. There is no range check as in GetLoginChannel, so an official channel without a row
    // gets 0.
    const ChannelCodes* codes = CodesOf(static_cast<int32_t>(channel));
    return codes ? static_cast<uint32_t>(codes->pay) : 0;
}

}  // namespace Velko::Base
