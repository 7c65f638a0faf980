#pragma once

#include <string>

#include "sdk/tool/Http/GatedHttpManager.h"

namespace VelkoSDK::Llc {

/// The HTTP client of the chat service.
class ImHttpManager : public Velko::Http::GatedHttpManager<ImHttpManager> {
    VELKO_CLASS(ImHttpManager);

public:
    using WaitFunc = Core::Delegate<void(GateCallback complete)>;

    ImHttpManager() { SetTag("VelkoIm"); }

    void SetToken(const std::string& token) { SetPublicHeader("Authorization", "Bearer " + token); }

    /// The gate of the `..._Wait` requests. Without one they go ahead.
    void SetWaitFunction(WaitFunc waitFunc) { _waitFunc = std::move(waitFunc); }

private:
    void WaitAtGate(GateCallback callback) override;

    WaitFunc _waitFunc;
};

}  // namespace VelkoSDK::Llc

extern template class Velko::Http::HttpManager<VelkoSDK::Llc::ImHttpManager>;
