#include "ProcessAge.h"

#include <ctime>

#include <unistd.h>

#include "core/io/File.h"
#include "core/text/Parse.h"
#include "host/system/Settings.h"

namespace HotFix {
namespace {

constexpr const char* RestartBegan = "sample.restartBegan";

int64_t SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

int64_t ProcessAgeInMilliseconds() {
    // After the program's name in brackets, the twentieth field is when the process began, in ticks since the boot.
    const std::string status(Core::AsText(Core::ReadFile("/proc/self/stat")));
    const auto began = Core::ParseNumber<int64_t>(Core::Split(status.substr(status.rfind(')') + 2), ' ').at(19));
    return SinceBoot() - began.value_or(0) * 1000 / sysconf(_SC_CLK_TCK);
}

void MarkRestart() { Host::Settings::Set(RestartBegan, SinceBoot()); }

StartAge AgeOfThisStart() {
    if (const auto began = Host::Settings::Find<int64_t>(RestartBegan)) return {SinceBoot() - *began, true};
    return {ProcessAgeInMilliseconds(), false};
}

}  // namespace HotFix
