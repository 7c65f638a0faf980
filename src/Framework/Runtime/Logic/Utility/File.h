#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bytes.h"
#include "core/io/File.h"
#include "core/text/Unicode.h"

/// Whole files, for game code. A failure is an `IoError` whose message begins with the operation's own prefix, except
/// where it says otherwise. Writing and copying replace their target whole or not at all. Deleting and listing never
/// follow a symbolic link.
namespace Framework::Logic::Utility::File {

/// Empty, and none, for a missing file.
[[nodiscard]] std::string ReadAllText(const Core::Path& path);
[[nodiscard]] std::optional<Core::Bytes> ReadAllBytes(const Core::Path& path);

void WriteAllBytes(const Core::Path& path, Core::ByteView bytes);
void WriteAllBytes(const Core::Path& path, std::string_view info, Core::Encoding encoding);
void WriteAllText(const Core::Path& path, std::string_view info);
void WriteAllText(const Core::Path& path, std::string_view info, Core::Encoding encoding);

/// These two log a failure and return. A folder may be copied into itself.
void CreateDirectory(const Core::Path& path);
void CopyDirectory(const Core::Path& from, const Core::Path& to);

/// Both make the target's folder, and do nothing without a source. Moving onto an existing file fails.
void MoveFile(const Core::Path& from, const Core::Path& to);
void CopyFile(const Core::Path& from, const Core::Path& to);

/// What is missing is no failure.
void DeleteDirectory(const Core::Path& path);
void DeleteFile(const Core::Path& path);
void DeleteFile(const std::vector<Core::Path>& paths);
void DeleteFiles(const Core::Path& directoryName, const std::vector<std::string>& searchPatterns);

/// The files that match each pattern ("*" and "?") in turn, then the same for each subfolder; by name within each.
/// The failures of these two have no prefix.
[[nodiscard]] std::vector<Core::Path> GetFiles(const Core::Path& directoryName,
                                               const std::vector<std::string>& searchPatterns);
[[nodiscard]] int64_t GetLength(const Core::Path& path);

[[nodiscard]] Core::Bytes GetBytesByString(std::string_view text);
[[nodiscard]] std::string GetStringByBytes(Core::ByteView bytes);

/// 32 lower-case hexadecimal digits.
[[nodiscard]] std::string GetMD5String(Core::ByteView bytes);

}  // namespace Framework::Logic::Utility::File
