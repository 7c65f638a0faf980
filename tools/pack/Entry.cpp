#include "pack/Entry.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Framework/Runtime/Basic/RunTimeManager/RunTimeModel_HotCode.h"
#include "core/ScopeExit.h"
#include "host/code/CodeRuntime.h"
#include "pack/Keys.h"

namespace Pack {
namespace {

using Framework::RunTimeModel_HotCode;

/// What the child finds; empty when the module would start the game.
std::string FaultOf(const Core::Path& mainModule) {
    try {
        const Core::Module& main = Host::CodeRuntime::LoadModule(std::string(RunTimeModel_HotCode::CodeModules.back()),
                                                                 Core::ReadFile(mainModule));
        return RunTimeModel_HotCode::EntryFault(main).value_or("");
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace

void CheckEntry(const Core::Path& mainModule) {
    int ends[2];
    if (pipe(ends) != 0) throw Core::FileError("open a pipe for", mainModule, {errno, std::generic_category()});
    std::fflush(nullptr);  // Or the child would write again what is waiting in the buffers.
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const int silent = open("/dev/null", O_WRONLY | O_CLOEXEC);  // What the module logs as it loads is not ours.
        dup2(silent, STDOUT_FILENO);
        const std::string fault = FaultOf(mainModule);
        const bool written = write(ends[1], fault.data(), fault.size()) == std::ssize(fault);
        _exit(written ? 0 : 1);  // Without the destructors of the statics, which the module's code may have touched.
    }
    close(ends[1]);
    const Core::ScopeExit closeReading([&] { close(ends[0]); });
    if (child < 0) throw Core::FileError("start a process to load", mainModule, {errno, std::generic_category()});

    std::string fault;
    char buffer[512];
    for (ssize_t read = 0; (read = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (read > 0)
            fault.append(buffer, static_cast<size_t>(read));
        else if (errno != EINTR)
            break;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw InputError(mainModule, "The process that loads it to read its types ended before it could say.");
    }
    if (!fault.empty()) throw InputError(mainModule, fault);
}

}  // namespace Pack
