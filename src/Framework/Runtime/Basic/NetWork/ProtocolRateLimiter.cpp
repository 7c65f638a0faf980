/*
 * Counts recent requests per message type and turns down those beyond the limit. The manager finds
 * or makes the type's limiter, which drops expired time stamps, compares the rest with its maximum
 * and raises an alarm when it refuses.
 */
#include "Framework/Runtime/Basic/NetWork/ProtocolRateLimiter.h"

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/Console.h"
#include "core/async/MainThread.h"

template class Core::Singleton<Framework::NetWork::ProtocolRateLimiterManager>;

namespace Framework::NetWork {

ProtocolRateLimiter::ProtocolRateLimiter(Core::TimeSpan interval, int32_t maxCount, const Core::Type& messageType,
                                         Clock clock)
    : _interval(interval), _maxCount(maxCount), _messageType(messageType), m_clock(std::move(clock)) {}

bool ProtocolRateLimiter::Record() {
    if (TryAdmit()) return true;
    Core::MainThread::Run([typeName = _messageType.FullName()] {
        if (!GameApp::NetWork || !GameApp::NetWork->onAlarm) return;
        Core::Guarded([&] { GameApp::NetWork->onAlarm("ProtocolRequestTimesLimit", {{"MessageType", typeName}}); });
    });
    return false;
}

bool ProtocolRateLimiter::TryAdmit() {
    const std::scoped_lock lock(m_lock);
    const Core::DateTime now = m_clock();
    // Stamps from before the device's clock was set back would hold the window shut until it had caught up.
    std::erase_if(timestamps, [&](Core::DateTime stamp) { return now - stamp > _interval || stamp > now; });
    // With a limit of 10, ten stamps inside the window refuse the eleventh request; it leaves no
    // stamp, so repeated refusals do not prolong the wait.
    if (std::ssize(timestamps) >= _maxCount) return false;
    timestamps.push_back(now);
    return true;
}

bool ProtocolRateLimiterManager::Record(const Core::Type& messageType) {
    std::unique_lock lock(m_lock);
    ProtocolRateLimiter& limiter =
        _rateLimiters.try_emplace(&messageType, _interval, _maxCount, messageType).first->second;
    // The map's lock covers only the lookup. The reference stays valid because no entry is erased
    // and an unordered map does not move its elements when it grows.
    lock.unlock();
    return limiter.Record();
}

}  // namespace Framework::NetWork
