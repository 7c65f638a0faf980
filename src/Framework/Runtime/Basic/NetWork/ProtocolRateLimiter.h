#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/DateTime.h"
#include "core/Singleton.h"

namespace Framework::NetWork {

/// A sliding window over the requests of one message type. For any thread.
class ProtocolRateLimiter {
public:
    using Clock = Core::Delegate<Core::DateTime()>;

    ProtocolRateLimiter(Core::TimeSpan interval, int32_t maxCount, const Core::Type& messageType,
                        Clock clock = &Core::DateTime::UtcNow);

    /// Whether one more request may go. One that may not is not counted, and raises "ProtocolRequestTimesLimit" through
    /// `NetWorkManager::onAlarm`, on the main thread.
    bool Record();

private:
    bool TryAdmit();

    const Core::TimeSpan _interval;
    const int32_t _maxCount;
    const Core::Type& _messageType;
    const Clock m_clock;
    std::mutex m_lock;
    std::deque<Core::DateTime> timestamps;
};

/// Allows each message type ten requests a second. For any thread.
class ProtocolRateLimiterManager : public Core::Singleton<ProtocolRateLimiterManager> {
public:
    /// The type of a message is `Core::Type::Of(typeid(message))`.
    bool Record(const Core::Type& messageType);

private:
    static constexpr Core::TimeSpan _interval = std::chrono::seconds(1);
    static constexpr int32_t _maxCount = 10;

    std::mutex m_lock;
    std::unordered_map<const Core::Type*, ProtocolRateLimiter> _rateLimiters;
};

}  // namespace Framework::NetWork

extern template class Core::Singleton<Framework::NetWork::ProtocolRateLimiterManager>;
