/*
 * Forwards timers to VelkoTimer, plays the part of a configuration request that succeeds, and
 * loads packaged assets by a shortened path. Both coroutines wait before they answer, so a caller
 * should not expect the result within its own call.
 */
#include "sdk/base/DefaultAbility/DefaultRuntimeAbilities.h"

#include "core/Console.h"
#include "host/assets/Resources.h"
#include "host/loop/Wait.h"
#include "sdk/base/FrameLoop/VelkoTimer.h"

namespace Velko::Base {

using VelkoBase::Runtime::VelkoTimer;

int32_t DefaultTimerAbility::Execute(Core::Delegate<void(int32_t)> TimerAction, float aInterval, int32_t aCount,
                                     bool aExecuteNow, float aTimeScale) {
    return VelkoTimer::Instance().Execute(std::move(TimerAction), aInterval, aCount, aExecuteNow, aTimeScale);
}

void DefaultTimerAbility::Cancel(int32_t aTimerId) { VelkoTimer::Cancel(aTimerId); }

Core::Task<bool> DefaultCloudConfigAbility::RequestCloudConfig() {
    co_await Host::Delay(std::chrono::milliseconds(100));
    co_return true;
}

Core::Task<std::shared_ptr<Host::Asset>> DefaultGameAsset::LoadAnyAssetAsync(std::string resPath,
                                                                             const Core::Type* /*wanted*/) {
    constexpr std::string_view root = "Resources/";
    // Cuts through the first "Resources/", after which the ending is dropped:
    // "Assets/VelkoUI/Resources/prefab/Login.prefab" becomes "prefab/Login". A path without that
    // folder keeps its front part.
    if (const size_t found = resPath.find(root); found != resPath.npos) resPath.erase(0, found + root.size());
    const std::string path = Core::Path(resPath).replace_extension();

    co_await Host::NextFrame();
    const auto name = Host::Resources::CompleteName(path);
    if (name) co_return Host::Resources::Load<Host::Asset>(*name);
    Core::Console::Error("Failed to load asset at path: " + path);
    co_return nullptr;
}

}  // namespace Velko::Base
