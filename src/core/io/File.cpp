#include "core/io/File.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/Format.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace Core {
namespace {

/// Makes a system call, again when a signal interrupts it, and throws when it fails.
template <class Call>
auto Checked(std::string_view verb, const Path& path, Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) ThrowFileError(verb, path, {errno, std::generic_category()});
    }
}

int FlagsFor(File::Mode mode) {
    if (mode == File::Mode::Read) return O_RDONLY | O_NONBLOCK;
    return O_WRONLY | O_CREAT | (mode == File::Mode::Append ? O_APPEND : O_TRUNC);
}

/// A replacement's temporary is "NAME.N.tmp", held under an exclusive `flock` from when it is made until it is
/// renamed or removed, so that a writer of this process or of another takes the next N, and a temporary that nobody
/// holds is what a kill left. A writer takes the lowest N that is free, so a missing N ends those in use.
Path TemporaryName(const Path& target, uint32_t number) { return Format("{0}.{1}.tmp", target, number); }

enum class Links : bool { AreFollowed, AreNot };

/// Whether `name` still leads to the file open as `descriptor`, which a holder of its lock then owns: between the open
/// and the lock, another may have removed the name, or made it again.
bool Names(const Path& name, int descriptor, Links links) {
    struct stat named{};
    struct stat held{};
    const int found = links == Links::AreFollowed ? stat(name.c_str(), &named) : lstat(name.c_str(), &named);
    return found == 0 && fstat(descriptor, &held) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

/// The descriptor of the temporary that a replacement of `target` writes, locked and empty, and its name. A name that
/// holds a folder or a pipe is passed over.
int Claim(const Path& target, Path& name) {
    for (uint32_t number = 1;;) {
        name = TemporaryName(target, number);
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        if (descriptor < 0) {
            if (errno == EINTR) continue;
            if (errno != EISDIR && errno != ENXIO) ThrowFileError("open", name, {errno, std::generic_category()});
            ++number;
            continue;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            close(descriptor);
            if (failure == EWOULDBLOCK)
                ++number;
            else if (failure != EINTR)
                ThrowFileError("write", name, {failure, std::generic_category()});
            continue;
        }
        if (!Names(name, descriptor, Links::AreFollowed)) {
            close(descriptor);  // Removed or made again since it was opened: this N is tried again.
            continue;
        }
        struct stat status{};
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ftruncate(descriptor, 0) != 0) {
            const int failure = errno;
            close(descriptor);
            ThrowFileError("write", name, {failure, std::generic_category()});
        }
        return descriptor;
    }
}

enum class Found : uint8_t { Missing, Removed, Kept };

/// Removes a temporary that no writer holds. One that is held, or no regular file, stays.
Found RemoveIfLeft(const Path& name) {
    const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (descriptor < 0) return errno == ENOENT ? Found::Missing : Found::Kept;
    struct stat status{};
    const bool left = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                      flock(descriptor, LOCK_EX | LOCK_NB) == 0 && Names(name, descriptor, Links::AreNot);
    if (left) unlink(name.c_str());
    close(descriptor);
    return left ? Found::Removed : Found::Kept;
}

/// Whether a file's name is "NAME.N.tmp", giving NAME.
std::optional<std::string_view> TemporaryStem(std::string_view name) {
    if (!name.ends_with(".tmp")) return std::nullopt;
    name.remove_suffix(4);
    const size_t dot = name.rfind('.');
    if (dot == name.npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
    if (!std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return name.substr(0, dot);
}

/// Once in a process for each folder, on the first commit into it: what kills left there beside a file that is
/// replaced, whatever its number (one of an older version counted on), and also where a gap in the numbers hides
/// it from `RemoveLeftovers`. Costs one listing of the folder.
void SweepOnce(const Path& folder) {
    static auto& swept = *new std::pair<std::mutex, std::set<Path>>;
    {
        const std::scoped_lock lock(swept.first);
        if (!swept.second.insert(folder).second) return;
    }
    std::error_code failure;
    for (auto entry = std::filesystem::directory_iterator(folder, failure);
         !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        const auto stem = TemporaryStem(name);
        std::error_code ignored;
        if (stem && std::filesystem::exists(folder / *stem, ignored)) RemoveIfLeft(entry->path());
    }
}

/// What kills left of replacements of the file above the temporary just used, up to the first that is missing: a cost
/// of one look-up when nothing was left, whatever the folder holds.
void RemoveLeftovers(const Path& target, const Path& used) {
    const std::string name = used.filename().string();
    const size_t start = TemporaryStem(name).value().size() + 1;
    const auto last = ParseNumber<uint32_t>(std::string_view(name).substr(start, name.size() - start - 4)).value();
    for (uint32_t number = last + 1; RemoveIfLeft(TemporaryName(target, number)) != Found::Missing; ++number) {
    }
    SweepOnce(target.has_parent_path() ? target.parent_path() : ".");
}

}  // namespace

void ThrowFileError(std::string_view verb, const Path& path, std::error_code code) {
    if (code.value() == ENOSPC || code.value() == EDQUOT)
        throw DiskFullError(Format("Could not {0} \"{1}\": Disk full.", verb, path));
    throw IoError(Format("Could not {0} \"{1}\": {2}.", verb, path, code.message()));
}

File::File(Path path, Mode mode)
    : m_path(std::move(path)),
      m_descriptor(Checked("open", m_path, [&] { return open(m_path.c_str(), FlagsFor(mode) | O_CLOEXEC, 0666); })) {}

File::File(Path path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

File::File(File&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

File::~File() {
    if (m_descriptor >= 0) close(m_descriptor);
}

size_t File::Read(std::span<uint8_t> buffer) {
    return static_cast<size_t>(
        Checked("read", m_path, [&] { return read(m_descriptor, buffer.data(), buffer.size()); }));
}

std::optional<uint64_t> File::RegularSize() const {
    struct stat status{};
    if (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(status.st_size);
}

void File::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const auto written = Checked("write", m_path, [&] { return write(m_descriptor, bytes.data(), bytes.size()); });
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
}

void File::Append(ByteView bytes) {
    const off_t end = Checked("write", m_path, [this] { return lseek(m_descriptor, 0, SEEK_END); });
    try {
        Write(bytes);
    } catch (const IoError&) {
        static_cast<void>(ftruncate(m_descriptor, end));
        throw;
    }
}

void File::Sync() {
    Checked("write", m_path, [this] { return fsync(m_descriptor); });
}

FileReplacement::FileReplacement(Path target)
    : m_target(std::move(target)), m_file([this] {
          const int descriptor = Claim(m_target, m_temporary);
          return File(m_temporary, descriptor);
      }()) {}

FileReplacement::~FileReplacement() {
    // Only the file that it wrote: a link planted under its name, or a device, is left as found.
    if (!m_temporary.empty() && Names(m_temporary, m_file.m_descriptor, Links::AreNot)) unlink(m_temporary.c_str());
}

void FileReplacement::Commit() {
    m_file.Sync();
    RenameFile(m_temporary, m_target);
    RemoveLeftovers(m_target, std::exchange(m_temporary, {}));
}

std::optional<Bytes> TryReadFile(const Path& path, uint64_t limit) {
    std::error_code ignored;
    if (std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found) return std::nullopt;
    return ReadFile(path, limit);
}

Bytes ReadFile(const Path& path, uint64_t limit) {
    File file(path, File::Mode::Read);
    const auto size = file.RegularSize();
    if (!size) throw IoError(Format("Could not read \"{0}\": it is no regular file.", path));
    const auto check = [&](uint64_t read) {
        if (read > limit) throw IoError(Format("Could not read \"{0}\": it has more than {1} bytes.", path, limit));
    };
    check(*size);
    Bytes content(*size + 1);  // Its size may have changed, and a file of the system's tells none.
    size_t filled = 0;
    while (const size_t count = file.Read(std::span(content).subspan(filled))) {
        check(filled += count);
        if (filled == content.size())
            content.resize(std::min<uint64_t>(filled * 2 + 4096, limit == UINT64_MAX ? limit : limit + 1));
    }
    content.resize(filled);
    return content;
}

void ReplaceFile(const Path& path, ByteView content) {
    FileReplacement replacement(path);
    replacement.Write(content);
    replacement.Commit();
}

void RenameFile(const Path& from, const Path& to) {
    Checked("replace", to, [&] { return rename(from.c_str(), to.c_str()); });
    File(to.has_parent_path() ? to.parent_path() : ".", File::Mode::Read).Sync();
}

Path SetAside(const Path& path) {
    Path aside = Format("{0}.damaged", path);
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = Format("{0}.damaged{1}", path, number);
    RenameFile(path, aside);
    return aside;
}

bool IsContainedPath(std::string_view name) {
    return std::ranges::none_of(Split(name, '/'), [](const std::string& step) {
        return step.empty() || step == "." || step == ".." || step.find_first_of("\\\0", 0, 2) != step.npos;
    });
}

}  // namespace Core
