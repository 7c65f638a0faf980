#include "core/io/File.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/Format.h"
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

/// The temporary files that replacements of this process are writing.
struct Temporaries {
    std::mutex lock;
    std::set<Path> live;
};

Temporaries& Live() {
    static auto& temporaries = *new Temporaries;
    return temporaries;
}

/// Unique within the process, so that overlapping replacements of one file never share their bytes.
Path TemporaryFor(const Path& target) {
    static std::atomic<uint32_t> last = 0;
    Path temporary = Format("{0}.{1}.tmp", target, ++last);
    const std::scoped_lock lock(Live().lock);
    Live().live.insert(temporary);
    return temporary;
}

void Forget(const Path& temporary) {
    const std::scoped_lock lock(Live().lock);
    Live().live.erase(temporary);
}

/// What a kill left of replacements of the file, whose numbers this process may never reach.
void RemoveLeftovers(const Path& target) {
    const std::string stem = target.filename().string() + ".";
    std::error_code failure;
    const std::scoped_lock lock(Live().lock);
    for (auto entry =
             std::filesystem::directory_iterator(target.has_parent_path() ? target.parent_path() : ".", failure);
         !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(stem) || !name.ends_with(".tmp") || Live().live.contains(entry->path())) continue;
        const std::string_view number = std::string_view(name).substr(stem.size(), name.size() - stem.size() - 4);
        if (!number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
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
    : m_target(std::move(target)), m_temporary(TemporaryFor(m_target)), m_file(m_temporary, File::Mode::Truncate) {}

FileReplacement::~FileReplacement() {
    if (m_temporary.empty()) return;
    unlink(m_temporary.c_str());
    Forget(m_temporary);
}

void FileReplacement::Commit() {
    m_file.Sync();
    RenameFile(m_temporary, m_target);
    Forget(std::exchange(m_temporary, {}));
    RemoveLeftovers(m_target);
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
