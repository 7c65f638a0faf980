/*
 * Gathers a snapshot of app, device and channel facts, partly from the registry's abilities and
 * partly straight from the host; a later change of language or channel shows only in a new Build.
 */
#include "sdk/base/Data/ClientData.h"

#include "host/system/SystemInfo.h"
#include "sdk/base/VelkoAblilty.h"

namespace VelkoSDK::CloudConfig {

ClientData ClientData::Build() {
    using Velko::Base::VelkoAblilty;
    ClientData data;
    data.deviceId = VelkoAblilty::SystemInfoAblility()->GetDeviceID();
    data.appBundle = VelkoAblilty::SystemInfoAblility()->PackageName();
    data.appVersion = VelkoAblilty::SystemInfoAblility()->VersionName();
    data.osVersion = Host::SystemInfo::OperatingSystem();
    data.appLanguage = VelkoAblilty::SystemInfoAblility()->Language();
    data.deviceModel = Host::SystemInfo::DeviceModel();
    data.channelId = VelkoAblilty::VelkoChannelIdAbility()->GetChannelId();
    data.os = VelkoAblilty::SystemInfoAblility()->OsCode();
    return data;
}

}  // namespace VelkoSDK::CloudConfig
