#include "sdk/base/Util/NativeMetaDataHelper.h"

#include "core/Console.h"
#include "core/text/Parse.h"
#include "host/platform/PlatformBridge.h"

namespace Velko::Base::NativeMetaDataHelper {

std::optional<std::string> GetMetaDataValue(const std::string& key) {
    try {
        const auto activity = Host::PlatformBridge::CurrentActivity();
        return activity->CallObject("getPackageManager")
            ->CallObject("getApplicationInfo", activity->Call<std::string>("getPackageName"), GetMetaDataFlag)
            ->GetObject("metaData")
            ->Call<std::optional<std::string>>("getString", key);
    } catch (...) {
        Core::Console::Error(Core::Format("Failed to get meta-data: {0}", Core::CurrentFailure().what()));
        return std::nullopt;
    }
}

int32_t GetChannelId() { return Core::ParseNumber<int32_t>(GetMetaDataValue("CHANNEL_ID").value_or("")).value_or(0); }

}  // namespace Velko::Base::NativeMetaDataHelper
