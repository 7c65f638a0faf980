#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/Bytes.h"
#include "core/Error.h"

// Every failure here is an `IoError` that names the file. For any thread.
namespace Core {

using Path = std::filesystem::path;

/// The failure to `verb` a file. A full disk's is a `DiskFullError`, whose message holds "Disk full".
[[noreturn]] void ThrowFileError(std::string_view verb, const Path& path, std::error_code code);

/// An open file, closed when it goes.
class File {
public:
    enum class Mode { Read, Truncate, Append };

    /// The two modes that write create a missing file. Opening a pipe to read does not wait for a writer.
    File(Path path, Mode mode);
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;
    ~File();

    /// Gives how many bytes it read, which is 0 only at the end.
    size_t Read(std::span<uint8_t> buffer);
    void Write(ByteView bytes);

    /// Writes at the end, whole or not at all: when the disk fills part way, what was written is cut off again, so
    /// that a file of records never holds half of one. A kill may still leave the end of the last record out.
    void Append(ByteView bytes);

    /// Returns once what was written is on the disk.
    void Sync();

    /// The size of a regular file; none for a folder, a device or a pipe.
    [[nodiscard]] std::optional<uint64_t> RegularSize() const;

private:
    friend class FileReplacement;
    File(Path path, int descriptor);

    Path m_path;
    int m_descriptor;
};

/// New content for a file, which takes its place whole or not at all, also when the process is killed. It is written
/// beside the target as "NAME.N.tmp", which it holds under a lock while it lives, and removed unless committed. Other
/// replacements of the same file, in this process or in another, meanwhile write under other numbers. A commit also
/// removes what kills left of earlier ones and no writer holds: those above its number at once, at a cost that does not
/// grow with the folder, and the rest of the folder's once in the process.
class FileReplacement {
public:
    explicit FileReplacement(Path target);
    ~FileReplacement();

    void Write(ByteView bytes) { m_file.Write(bytes); }
    void Commit();

private:
    Path m_target;
    Path m_temporary;  ///< Empty once committed.
    File m_file;
};

/// None when there is no such file. Only a regular file is read: a folder, a device or a pipe is an error, and never
/// waited for. So is a file of more than `limit` bytes, which is not read beyond it.
[[nodiscard]] std::optional<Bytes> TryReadFile(const Path& path, uint64_t limit = UINT64_MAX);
[[nodiscard]] Bytes ReadFile(const Path& path, uint64_t limit = UINT64_MAX);

/// Writes through a `FileReplacement`. The folder must exist.
void ReplaceFile(const Path& path, ByteView content);

/// Renames over any file of the new name, and returns once the name is on the disk.
void RenameFile(const Path& from, const Path& to);

/// Moves a damaged file out of the way, under a name that is not taken, and gives that name.
Path SetAside(const Path& path);

/// Whether a name from outside stays below the folder that it is joined to: it is relative, and none of its steps is
/// empty, "." or "..", or holds a backslash or a NUL.
[[nodiscard]] bool IsContainedPath(std::string_view name);

}  // namespace Core
