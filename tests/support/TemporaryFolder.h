/*
 * Makes a uniquely named folder under the system's temporary path and removes it, with all it
 * holds, on destruction.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/io/File.h"

/// A new, empty folder, which goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velko-XXXXXX";
        // mkdtemp replaces the six X in place, so afterwards pattern holds the real name.
        if (!mkdtemp(pattern.data())) throw Core::IoError("No temporary folder could be made.");
        m_path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    [[nodiscard]] const Core::Path& Path() const { return m_path; }
    // An absolute name replaces the folder when joined, so Read and Write also reach files
    // elsewhere.
    Core::Path operator/(const Core::Path& name) const { return m_path / name; }

    /// Makes the folders on the way.
    Core::Path Write(const Core::Path& name, std::string_view content) const {
        std::filesystem::create_directories((m_path / name).parent_path());
        Core::File(m_path / name, Core::File::Mode::Truncate).Write(Core::AsBytes(content));
        return m_path / name;
    }

    [[nodiscard]] std::string Read(const Core::Path& name) const {
        return std::string(Core::AsText(Core::ReadFile(m_path / name)));
    }

private:
    Core::Path m_path;
};
