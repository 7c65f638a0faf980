#include "sdk/base/Util/TimeUtil.h"

#include <cmath>

#include "core/Console.h"
#include "core/Numbers.h"
#include "host/loop/Time.h"

namespace Velko::Base {

namespace ServerTimerHelper {
namespace {

int64_t _serverTimestamp = 0;
std::chrono::nanoseconds _fetchedAt;

/// None, and a warning, before the server has told its time.
std::optional<int64_t> ServerNow() {
    using std::chrono::milliseconds;
    if (_serverTimestamp != 0) return _serverTimestamp + floor<milliseconds>(Host::Time::Now() - _fetchedAt).count();
    Core::Console::Warning("Server time not yet fetched!");
    return std::nullopt;
}

std::optional<double> Gap() {
    const auto now = ServerNow();
    return now ? std::optional(static_cast<double>(*now - GetCurrentSystemTimestamp())) : std::nullopt;
}

}  // namespace

int64_t NormalizeTimestamp(int64_t timestamp) {
    const size_t length = std::to_string(timestamp).size();
    if (length == 13) return timestamp;
    if (length <= 10) return timestamp * 1000;
    throw Core::ArgumentError("Invalid timestamp length.");
}

void SetServerTime(int64_t timestamp) {
    _serverTimestamp = NormalizeTimestamp(timestamp);
    _fetchedAt = Host::Time::Now();
}

Core::DateTime GetCorrectedLocalTime() { return Core::DateTime::FromUnixMilliseconds(GetCorrectedLocalTimeMark()); }
int64_t GetCorrectedLocalTimeMark() { return ServerNow().value_or(GetCurrentSystemTimestamp()); }
int64_t GetCurrentSystemTimestamp() { return Core::DateTime::UtcNow().UnixMilliseconds(); }
double GetLocalTimeGap() { return Gap().value_or(0); }

bool IsLocalTimeGapOverSeconds(int64_t seconds) {
    const auto gap = Gap();
    return gap && std::abs(*gap) > static_cast<double>(seconds) * 1000;
}

}  // namespace ServerTimerHelper

Core::DateTime VelktDateUtil::TimeStamp2DateTime(int64_t timeStamp, int32_t timeZone, bool isSecond) {
    const auto start = Core::DateTime::FromParts({.year = 1970, .hour = timeZone});
    return isSecond ? start.AddSeconds(timeStamp) : start.AddMilliseconds(timeStamp);
}

int64_t VelktDateUtil::GetLocalTime() { return Core::RoundToEven<int64_t>(GetLocalMilliSecTime() / 1000); }

double VelktDateUtil::GetLocalMilliSecTime() {
    return std::chrono::duration<double, std::milli>(Core::DateTime::UtcNow() - Core::DateTime::UnixEpoch()).count();
}

int64_t VelkoTimeUtil::synServeUTC = 0;
int64_t VelkoTimeUtil::synLocalUTC = 0;
int64_t VelkoTimeUtil::synDeltaTime = 0;

void VelkoTimeUtil::SynTimestamp(int64_t serverUTC) {
    synServeUTC = serverUTC;
    synLocalUTC = LocalUTC();
    synDeltaTime = Core::WrappingSubtract(serverUTC, synLocalUTC);
}

int64_t VelkoTimeUtil::FakeServeUTC() { return Core::WrappingAdd(LocalUTC(), synDeltaTime); }
Core::DateTime VelkoTimeUtil::FakeServerTime() { return VelktDateUtil::TimeStamp2DateTime(FakeServeUTC(), 0, true); }

}  // namespace Velko::Base
