#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/base/Module/IModule.h"

namespace Velko::Base {

/// A module that, from `Create` to `Destroy`, gets each of the SDK's two start-up events once, and every event of its
/// own keys. Main thread only.
class AbstrackModule : public IModule, public std::enable_shared_from_this<AbstrackModule> {
    VELKO_CLASS(AbstrackModule);

public:
    /// Each does nothing when it has been done already.
    void Create(const Core::Value& moduleParameter) override;
    void Destroy() override;

    [[nodiscard]] virtual std::vector<std::string> eventList() const = 0;

protected:
    virtual void OnVelkoInitializerStartInit(const std::string& /*eventName*/, const Core::Value& /*data*/) {}
    virtual void OnVelkoInitializerInitEnd(const std::string& /*eventName*/, const Core::Value& /*data*/) {}
    virtual void OnCreate(const Core::Value& /*moduleParameter*/) {}
    virtual void OnDestroy() {}
    virtual void ReceiveEventMessage(const std::string& eventName, const Core::Value& data) = 0;

private:
    /// The end of a start-up is awaited only once its start has come, so that a module made while the start is being
    /// told hears neither event until the next start-up.
    void HearStartInit(const std::string& eventName, const Core::Value& data);

    bool _isCreated = false;
};

}  // namespace Velko::Base
