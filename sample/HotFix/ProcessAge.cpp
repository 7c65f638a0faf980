#include "ProcessAge.h"

#include <ctime>

#include <unistd.h>

#include "core/io/File.h"
#include "core/text/Parse.h"

namespace HotFix {

int64_t ProcessAgeInMilliseconds() {
    // After the program's name in brackets, the twentieth field is when the process began, in ticks since the boot.
    const std::string status(Core::AsText(Core::ReadFile("/proc/self/stat")));
    const auto began = Core::ParseNumber<int64_t>(Core::Split(status.substr(status.rfind(')') + 2), ' ').at(19));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000 - began.value_or(0) * 1000 / sysconf(_SC_CLK_TCK);
}

}  // namespace HotFix
