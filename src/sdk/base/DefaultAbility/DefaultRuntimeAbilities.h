#pragma once

#include "sdk/base/AbilityInterface/RuntimeAbilities.h"
#include "sdk/base/FrameLoop/FrameLoopHelper.h"

namespace Velko::Base {

/// The SDK's timer service.
class DefaultTimerAbility : public ITimerAbility {
public:
    int32_t Execute(Core::Delegate<void(int32_t)> TimerAction, float aInterval, int32_t aCount, bool aExecuteNow,
                    float aTimeScale) override;
    void Cancel(int32_t aTimerId) override;
};

class DefaultLooperAbility : public ILoopAbility {
public:
    void AddFrameLoop(Core::Action action) override { m_helper.AddFrameLoop(std::move(action)); }
    bool RemoveFrameLoop(const Core::Action& action) override { return m_helper.RemoveFrameLoop(action); }

private:
    FrameLoopHelper m_helper{"FrameLoopHelper"};
};

/// No remote configuration: a request succeeds after 100 ms, and every value is the caller's default.
class DefaultCloudConfigAbility : public ICloudConfigAbility {
public:
    Core::Task<bool> RequestCloudConfig() override;
    std::shared_ptr<VelkoCloudConfigData> CloudConfigData() override { return nullptr; }
    bool IsReady() override { return false; }

protected:
    bool Read(std::string_view /*key*/, Core::Slot /*to*/) override { return false; }
};

/// The files packaged with the app, by what a path has after "Resources/", whatever its ending.
class DefaultGameAsset : public IGameAssetAblility {
public:
    std::string GetAssetPath(const std::string& resName) override {
        return "Assets/VelkoUI/Resources/prefab/" + resName;
    }

protected:
    Core::Task<std::shared_ptr<Host::Asset>> LoadAnyAssetAsync(std::string resPath, const Core::Type* wanted) override;
};

}  // namespace Velko::Base
