/*
 * Tracks where one slot stands between asking for an ad and closing it. The `on...` handlers set
 * the status, and `checkRequest` holds it against the clock to find what is overdue. New attempts
 * go through `Request`, which stamps the time that the waits and the timeout count from.
 */
#include "Framework/Runtime/Basic/Ad/sdk/RequestLoop.h"

#include <algorithm>

#include "Log/Runtime/VLog.h"
#include "core/Numbers.h"
#include "host/loop/Time.h"

namespace Velko::Ads {
namespace {

// With a minimum of 10 and a maximum of 60, retry 0 waits 11 seconds, retry 3 waits 18, and retry
// 6 would wait 74 but is cut to 60. The mask keeps the shift within the 32 bits.
int32_t WaitBefore(int32_t retry, const AdsItemConfigData& slot) {
    if (!slot.progressive_interval) return slot.request_interval_min;
    const int32_t wait = Core::WrappingAdd(slot.request_interval_min, static_cast<int32_t>(1U << (retry & 31)));
    return wait < 0 ? 0 : std::min(wait, slot.request_interval_max);
}

}  // namespace

void RequestLoop::Init() {
    VLog::Log("RequestLoop.Init()");
    Request(false);
}

void RequestLoop::Request(bool isRetry) {
    // A fresh start earns the full number of retries again, while a retry keeps the count so that
    // its waits can grow.
    if (!isRetry) retryCount = 0;
    doRequest();
    lastRequestTime = Host::Time::RealTime();
    status = Status::REQUESTING;
}

void RequestLoop::checkRequest(const AdsItemConfigData& slotCfg, bool ignoreRetryLimit) {
    const float now = Host::Time::RealTime();
    if (status == Status::REQUESTING && now >= lastRequestTime + MAX_REQUEST_INTERVAL) {
        // Age alone does not expire a loaded ad: the driver must also say that it no longer holds
        // one.
        StartOver("RequestLoop.REQUESTING", "ADS Requesting Timeout");
    } else if (status == Status::LOADED && now >= lastLoadedTime + MAX_LOADED_INTERVAL && !checkLoaded()) {
        StartOver("RequestLoop.LOADED", "ADS Expired");
    } else if (status == Status::SHOWING && now >= lastLoadedTime + MAX_SHOW_INTERVAL) {
        StartOver("RequestLoop.SHOWING", "ADS Showing too long");
    } else if (status == Status::FAILED && ignoreRetryLimit) {
        VLog::Log("RequestLoop.FAILED force");
        Request(false);
    } else if (status == Status::FAILED) {
        failCheck(slotCfg, now);
    }
}

void RequestLoop::failCheck(const AdsItemConfigData& slotCfg, float now) {
    // -1 means no limit. With a limit of 3 the slot rests after three retries, until a forced
    // check starts it over.
    if (slotCfg.request_limit != -1 && retryCount >= slotCfg.request_limit) return;
    if (now < lastRequestTime + static_cast<float>(WaitBefore(retryCount, slotCfg))) return;
    ++retryCount;
    Request(true);
}

void RequestLoop::StartOver(const char* logLine, const std::string& error) {
    VLog::Log(logLine);
    reportError(error);
    Request(false);
}

void RequestLoop::onLoad() {
    VLog::Log("RequestLoop.onLoad()");
    lastLoadedTime = Host::Time::RealTime();
    status = Status::LOADED;
}

void RequestLoop::onOpen() {
    VLog::Log("RequestLoop.onOpen()");
    // The loaded time is reused as the start of the show, which `MAX_SHOW_INTERVAL` is measured
    // from.
    lastLoadedTime = Host::Time::RealTime();
    status = Status::SHOWING;
}

void RequestLoop::onClose() {
    VLog::Log("RequestLoop.onClose()");
    Request(false);
}

}  // namespace Velko::Ads
