#pragma once

#include <algorithm>
#include <cstdint>

namespace VelkoSDK::Llc {

/// An interval in seconds that grows with each try: the minimum plus 0, 1, 3, 7, ..., up to the maximum.
class LlcTimer {
public:
    LlcTimer() : LlcTimer(5, 60) {}
    explicit LlcTimer(int32_t interval) : LlcTimer(interval, interval) {}
    LlcTimer(int32_t minInterval, int32_t maxInterval) : MinInterval(minInterval), MaxInterval(maxInterval) {}

    [[nodiscard]] int32_t Interval() const {
        return static_cast<int32_t>(std::min<int64_t>(MinInterval + (int64_t{1} << m_tries) - 1, MaxInterval));
    }

    /// Tells whether the interval has passed, which stays so until a reset.
    bool Advance(float seconds) { return (m_elapsed += seconds) >= static_cast<float>(Interval()); }

    void ResetWithTries() { *this = {MinInterval, MaxInterval}; }
    void ResetAndCount() {
        m_elapsed = 0;
        m_tries = std::min(m_tries + 1, MostTries);
    }

    int32_t MinInterval;
    int32_t MaxInterval;

private:
    static constexpr int32_t MostTries = 32;  ///< By then every maximum is reached.

    float m_elapsed = 0;
    int32_t m_tries = 0;
};

}  // namespace VelkoSDK::Llc
