#pragma once

#include <string>

#include "Framework/Runtime/Basic/Ad/sdk/AdsConfiguration.h"
#include "core/Delegate.h"

namespace Velko::Ads {

/// Keeps one slot supplied: it requests again after a close, a failure, an expiry, and anything that takes too long.
/// Times are seconds of real time. Main thread only.
class RequestLoop {
public:
    enum class Status : int32_t { UNINITIALIZED, REQUESTING, FAILED, LOADED, SHOWING };

    static constexpr float MAX_REQUEST_INTERVAL = 600;
    static constexpr float MAX_LOADED_INTERVAL = 600;
    static constexpr float MAX_SHOW_INTERVAL = 300;

    /// `check` tells whether the driver still holds an ad.
    RequestLoop(Core::Action request, Core::Delegate<bool()> check, Core::Delegate<void(const std::string&)> report)
        : doRequest(std::move(request)), checkLoaded(std::move(check)), reportError(std::move(report)) {}

    void Init();
    void Request(bool isRetry);

    /// Acts on whatever is overdue. With `ignoreRetryLimit` a failed request is made again at once.
    void checkRequest(const AdsItemConfigData& slotCfg, bool ignoreRetryLimit);

    /// Retries when the wait since the last request is over and the limit not reached.
    void failCheck(const AdsItemConfigData& slotCfg, float now);

    void onLoad();
    void onFail() { status = Status::FAILED; }
    void onOpen();
    void onClose();
    [[nodiscard]] bool isLoaded() const { return status == Status::LOADED; }

private:
    void StartOver(const char* logLine, const std::string& error);

    Core::Action doRequest;
    Core::Delegate<bool()> checkLoaded;
    Core::Delegate<void(const std::string&)> reportError;
    Status status = Status::UNINITIALIZED;
    float lastRequestTime = 0;
    float lastLoadedTime = 0;
    int32_t retryCount = 0;
};

}  // namespace Velko::Ads
