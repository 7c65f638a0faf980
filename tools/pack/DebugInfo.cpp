/*
 * Splits a built module into a stripped file and its debug information by running objcopy, and
 * reads the build id that ties the two together. `SplitDebugInfo` runs the tool twice on the same
 * module, with all results in a temporary folder, then reads them into memory before the folder
 * goes. `DebugInfoPath` turns the build id into the place where the debug information is stored.
 */
#include "pack/DebugInfo.h"

#include <array>
#include <cstring>
#include <vector>

#include <elf.h>
#include <spawn.h>
#include <sys/wait.h>

#include "core/ScopeExit.h"
#include "core/text/Text.h"
#include "pack/Keys.h"

// POSIX leaves this declaration to the program. Passing it on gives objcopy the same environment
// as this process.
extern char** environ;

namespace Pack {
namespace {

/// The toolchain's own first, then any other that reads the same options.
constexpr std::array ObjcopyNames{"llvm-objcopy-19", "llvm-objcopy", "objcopy"};

/// Runs objcopy with these arguments; false when none of its names is on the path.
bool RunObjcopy(const Core::Path& module, std::vector<std::string> arguments) {
    for (const char* name : ObjcopyNames) {
        arguments.front() = name;
        std::vector<char*> words;
        // These point into `arguments`, which must not change until the process has been started.
        for (std::string& argument : arguments) words.push_back(argument.data());
        words.push_back(nullptr);
        pid_t child = 0;
        const int failed = posix_spawnp(&child, name, nullptr, nullptr, words.data(), environ);
        // Only a missing program leads on to the next name. One that starts and then fails ends
        // the attempt with an error.
        if (failed == ENOENT) continue;
        if (failed != 0) Core::ThrowFileError("start objcopy for", module, {failed, std::generic_category()});
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so it is taken up again.
        while (waitpid(child, &status, 0) < 0) {
            if (errno != EINTR) Core::ThrowFileError("wait for objcopy on", module, {errno, std::generic_category()});
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw InputError(module, Core::Format("{0} could not split its debug information from it.", name));
        }
        return true;
    }
    return false;
}

/// The build id in the bytes of a ".note.gnu.build-id" section; empty when they hold none.
std::string BuildIdOf(Core::ByteView note) {
    Elf64_Nhdr header;
    if (note.size() < sizeof header) return {};
    std::memcpy(&header, note.data(), sizeof header);
    // Rounds up to a multiple of 4, as the parts of a note are padded: 4 stays 4, and 5 becomes 8.
    const auto aligned = [](uint64_t size) { return (size + 3) / 4 * 4; };
    const uint64_t name = sizeof header;
    const uint64_t description = name + aligned(header.n_namesz);
    // With a 12-byte header and the 4 bytes of "GNU" and its zero, the id starts at 16, so one of
    // 20 bytes needs a note of 36. The sizes are added in 64 bits and cannot wrap, and the size
    // check comes before the name is compared.
    if (header.n_type != NT_GNU_BUILD_ID || header.n_namesz != sizeof ELF_NOTE_GNU || header.n_descsz == 0 ||
        description + header.n_descsz > note.size() ||
        std::memcmp(note.data() + name, ELF_NOTE_GNU, sizeof ELF_NOTE_GNU) != 0)
        return {};
    return Core::ToHex(note.subspan(description, header.n_descsz));
}

}  // namespace

SplitModule SplitDebugInfo(const Core::Path& module) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velko-pack-XXXXXX").string();
    // Replaces the X's in `pattern` itself, which is the folder's path from here on.
    if (!mkdtemp(pattern.data())) Core::ThrowFileError("make a folder for", pattern, {errno, std::generic_category()});
    const Core::Path folder = pattern;
    // Runs on every way out, exceptions included; a failure to remove the folder does not hide the
    // actual result.
    const Core::ScopeExit removeFolder([&] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    const Core::Path stripped = folder / "stripped", debugInfo = folder / "debug", note = folder / "note";
    // The empty first argument is where `RunObjcopy` puts the program's name. Both runs read the
    // original module, as the stripped one has no debug information left to keep.
    const bool found = RunObjcopy(module, {"", "--only-keep-debug", module, debugInfo}) &&
                       RunObjcopy(module, {"", "--strip-all", "--dump-section", ".note.gnu.build-id=" + note.string(),
                                           module, stripped});
    if (!found) {
        throw InputError(module, "No objcopy is on the path to split its debug information from it (llvm-19 has one).");
    }
    // Without the note's file the build id comes out empty, and is refused just below.
    SplitModule split{Core::ReadFile(stripped), Core::ReadFile(debugInfo),
                      BuildIdOf(Core::TryReadFile(note).value_or(Core::Bytes()))};
    if (split.buildId.empty())
        throw InputError(module, "It has no GNU build id, by which its debug information is kept.");
    return split;
}

// The id needs at least two digits, or the second `substr` throws; one from `SplitDebugInfo` has
// them, as each byte gives two.
Core::Path DebugInfoPath(std::string_view buildId) {
    return Core::Path(".build-id") / buildId.substr(0, 2) / Core::Format("{0}.debug", buildId.substr(2));
}

}  // namespace Pack
