#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"

namespace Velko {

/// Starts one part of the SDK. Once registered with `VelkoSDKManager` it gets each of the two start-up events once, and
/// every event of its own keys. Main thread only.
class VelkoSDKInitializer : public std::enable_shared_from_this<VelkoSDKInitializer> {
    VELKO_CLASS(VelkoSDKInitializer);

public:
    virtual ~VelkoSDKInitializer() = default;

    /// Each does nothing when it has been done already.
    void RegEvent();
    void ClearEvent();

    [[nodiscard]] virtual std::vector<std::string> eventList() const = 0;
    virtual void ReceiveEventMessage(const std::string& key, const Core::Value& data) = 0;

private:
    /// As `AbstrackModule`'s: one made while a start-up is being told hears neither of its events.
    void HearStartInit(const std::string& key, const Core::Value& data);

    bool isRegEvent = false;
};

}  // namespace Velko
