/*
 * Wraps `std::filesystem` and the `Core` file calls in whole-file and whole-folder operations.
 * Most run as a lambda inside `Raising`, which puts the operation's prefix before the message and
 * throws again, or inside `Logging`, which logs the failure and returns. Both rely on `AsIoError`
 * to turn filesystem errors into `Core` ones; `GetFiles` and `GetLength` use that alone, so they
 * add no prefix. Folder walks go through `Listing`, which counts symbolic links as files, so they
 * do not enter a linked folder met on the way.
 */
#include "Framework/Runtime/Logic/Utility/File.h"

#include <algorithm>

#include "Log/Runtime/VLog.h"
#include "core/crypto/Digest.h"
#include "core/text/Text.h"

namespace Framework::Logic::Utility::File {
namespace {

namespace fs = std::filesystem;
using Core::Path;

/// How an operation's failures begin. Games match on these texts, odd as some are.
struct Prefix {
    std::string_view text;
    std::string_view ifDiskFull = "\n";  ///< Follows the text in place of the usual line break.

    // With `ifDiskFull` empty, a message containing "Disk full" follows the prefix on the same
    // line; other messages start on a new one.
    [[nodiscard]] std::string For(const std::exception& failure) const {
        return std::string(text).append(Core::Contains(failure.what(), "Disk full") ? ifDiskFull : "\n");
    }
};

// Translates only `filesystem_error`, so that `Raising` and `Logging` can catch `Core::Error`
// alone. Other exceptions pass through.
template <class Operation>
auto AsIoError(Operation operation) {
    try {
        return operation();
    } catch (const fs::filesystem_error& failure) {
        Core::ThrowFileError("use", failure.path1(), failure.code());
    }
}

template <class Operation>
auto Raising(Prefix prefix, Operation operation) {
    try {
        return AsIoError(operation);
    } catch (const Core::Error& failure) {
        throw Core::IoError(prefix.For(failure) + failure.what());
    }
}

// The caller does not learn of a failure here, so it has to check the outcome itself if it depends
// on it.
template <class Operation>
void Logging(Prefix prefix, Operation operation) {
    try {
        AsIoError(operation);
    } catch (const Core::Error& failure) {
        VLog::LogException(failure, prefix.For(failure));
    }
}

// `symlink_status` does not follow links, so a link to a folder is not a real folder.
bool IsRealFolder(const Path& path) { return fs::is_directory(fs::symlink_status(path)); }

struct Listing {
    explicit Listing(const Path& folder) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            (IsRealFolder(entry.path()) ? folders : files).push_back(entry.path());
        }
        // Directory iteration has no set order; sorting makes copies and search results
        // repeatable.
        std::ranges::sort(files);
        std::ranges::sort(folders);
    }

    std::vector<Path> files;  ///< With the symbolic links, wherever they point.
    std::vector<Path> folders;
};

void CreateFolderOf(const Path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

/// Through a replacement, so that a file copied onto itself survives.
void CopyContent(const Path& from, const Path& to) {
    Core::File source(from, Core::File::Mode::Read);
    Core::FileReplacement target(to);
    Core::Bytes buffer(size_t{64} * 1024);
    while (const size_t count = source.Read(buffer)) target.Write({buffer.data(), count});
    target.Commit();
}

/// `outermostTarget` is left out, should it lie within the source.
void CopyTree(const Path& from, const Path& to, const Path& outermostTarget) {
    // Comes before the listing and before `equivalent` below, which fails if neither path exists.
    // A missing source therefore still leaves an empty target folder.
    fs::create_directories(to);
    if (!fs::is_directory(from)) return;
    const Listing listing(from);
    for (const Path& file : listing.files) {
        const Path target = to / file.filename();
        VLog::Log("拷贝文件 --->", from, "-->", target);
        // This check follows links: a link to a file is copied as a file with its content, while a
        // link to a folder is logged but not copied.
        if (fs::is_regular_file(file)) CopyContent(file, target);
    }
    for (const Path& folder : listing.folders) {
        // Copying `a` to `a/b` lists the new `b` among the folders of `a`; without this test the
        // copy would descend into itself without end.
        if (!fs::equivalent(folder, outermostTarget)) CopyTree(folder, to / folder.filename(), outermostTarget);
    }
}

void RemoveTree(const Path& path) {
    if (IsRealFolder(path)) {
        std::error_code notOurs;
        // Entries can be removed only from a folder that its owner may write to and search. An
        // error is ignored here, since a real obstacle shows up in the listing or the removal that
        // follows.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, notOurs);
        for (const Path& folder : Listing(path).folders) RemoveTree(folder);
    }
    fs::remove_all(path);
}

}  // namespace

std::string ReadAllText(const Path& path) {
    return Raising({"FileManager.ReadAllText ------>"}, [&] {
        // A missing file reads as empty text, whereas `ReadAllBytes` tells it from an empty file
        // by returning no value.
        const Core::Bytes bytes = fs::is_regular_file(path) ? Core::ReadFile(path) : Core::Bytes();
        return Core::ToValidUtf8(Core::WithoutByteOrderMark(Core::AsText(bytes)));
    });
}

std::optional<Core::Bytes> ReadAllBytes(const Path& path) {
    return Raising({"FileManager.ReadAllBytes ------>"},
                   [&] { return fs::is_regular_file(path) ? std::optional(Core::ReadFile(path)) : std::nullopt; });
}

void WriteAllBytes(const Path& path, Core::ByteView bytes) {
    Raising({"FileManager.WriteAllBytes(string path, byte[] bytes) ------>", ""},
            [&] { Core::ReplaceFile(path, bytes); });
}

void WriteAllBytes(const Path& path, std::string_view info, Core::Encoding encoding) {
    Raising({"FileManager.Save(string path, string info, Encoding enconding) ------>", ""},
            [&] { Core::ReplaceFile(path, Core::Encode(info, encoding)); });
}

void WriteAllText(const Path& path, std::string_view info) {
    Raising({"FileManager.WriteAllText(string path, string info) ------>", ""},
            [&] { Core::ReplaceFile(path, GetBytesByString(info)); });
}

void WriteAllText(const Path& path, std::string_view info, Core::Encoding encoding) {
    Raising({"FileManager.WriteAllText(string path, string info, Encoding encoding) ------>", ""},
            [&] { Core::ReplaceFile(path, Core::Encode(info, encoding)); });
}

void CreateDirectory(const Path& path) {
    Logging({"FileManager.CreateDirectory ------>", "b    \\n"}, [&] { fs::create_directories(path); });
}

void CopyDirectory(const Path& from, const Path& to) {
    Logging({"FileManager.CopyDirectory ------>", ""}, [&] { CopyTree(from, to, to); });
}

void MoveFile(const Path& from, const Path& to) {
    Raising({"FileManager.MoveFile(string from, string to) ------>", ""}, [&] {
        if (!fs::is_regular_file(from)) return;
        // `rename` may silently replace an existing file, so the target is checked first. Not
        // following links makes a dangling link count as taken too.
        if (fs::exists(fs::symlink_status(to)))
            Core::ThrowFileError("move to", to, make_error_code(std::errc::file_exists));
        CreateFolderOf(to);
        std::error_code failure;
        fs::rename(from, to, failure);
        if (!failure) return;
        // A rename cannot cross file systems; only then does the move fall back to a copy, and the
        // source is removed after the copy has been committed.
        if (failure != std::errc::cross_device_link) Core::ThrowFileError("move", from, failure);
        CopyContent(from, to);
        fs::remove(from);
    });
}

void CopyFile(const Path& from, const Path& to) {
    Raising({"FileManager..CopyFile(string from, string to) ------>", ""}, [&] {
        if (!fs::is_regular_file(from)) return;
        CreateFolderOf(to);
        CopyContent(from, to);
    });
}

// A missing folder is no error. For a link to a folder, only the link is removed: `is_directory`
// follows it, but `RemoveTree` does not.
void DeleteDirectory(const Path& path) {
    Raising({"FileManager.DelectDirectory(string path) ------>"}, [&] {
        // With a slash at its end, the name of a link would stand for the folder behind it.
        if (fs::is_directory(path)) RemoveTree(path.has_filename() ? path : path.parent_path());
    });
}

void DeleteFile(const Path& path) {
    Raising({"FileManager.DeleteFile(string path) ------>"}, [&] {
        // Without the test, `fs::remove` would also delete an empty folder. A missing file is no
        // error.
        if (!IsRealFolder(path)) fs::remove(path);
    });
}

void DeleteFile(const std::vector<Path>& paths) {
    Raising({"FileManager.DeleteFile(string[] paths) ------>"}, [&] {
        // The first failure ends the loop, so the files before it are gone and those after it
        // remain.
        for (const Path& path : paths) DeleteFile(path);
    });
}

void DeleteFiles(const Path& directoryName, const std::vector<std::string>& searchPatterns) {
    Raising({"FileManager.DeleteFiles(string directoryName, params string[] searchPatterns) ------>"}, [&] {
        if (searchPatterns.empty() || !fs::is_directory(directoryName)) return;
        // The list is complete before the first removal. A file listed twice does no harm, as
        // removing a missing one is no error.
        for (const Path& file : GetFiles(directoryName, searchPatterns)) fs::remove(file);
    });
}

std::vector<Path> GetFiles(const Path& directoryName, const std::vector<std::string>& searchPatterns) {
    const Listing listing = AsIoError([&] { return Listing(directoryName); });
    std::vector<Path> found;
    // Matches are grouped by pattern, and a file that fits two patterns appears twice. Those of
    // the subfolders follow.
    for (const std::string& pattern : searchPatterns) {
        std::ranges::copy_if(listing.files, std::back_inserter(found), [&](const Path& file) {
            return Core::MatchesWildcards(file.filename().native(), pattern);
        });
    }
    for (const Path& folder : listing.folders)
        std::ranges::move(GetFiles(folder, searchPatterns), std::back_inserter(found));
    return found;
}

// Unlike the reading functions, this throws for a missing file.
int64_t GetLength(const Path& path) {
    return AsIoError([&] { return static_cast<int64_t>(fs::file_size(path)); });
}

Core::Bytes GetBytesByString(std::string_view text) { return Core::Encode(text, Core::Encoding::Utf8); }
std::string GetStringByBytes(Core::ByteView bytes) { return Core::ToValidUtf8(Core::AsText(bytes)); }
std::string GetMD5String(Core::ByteView bytes) { return Core::ToHex(Core::Md5(bytes)); }

}  // namespace Framework::Logic::Utility::File
