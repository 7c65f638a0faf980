#pragma once

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include "core/io/File.h"
#include "core/text/Format.h"

/// A tmpfs of the given size on a folder, made where missing, for as long as this lives. Mounting needs root: where it
/// cannot be mounted, `Failure` says why, and a test skips.
class SmallDisk {
public:
    SmallDisk(Core::Path at, uint64_t bytes) : m_at(std::move(at)) {
        std::filesystem::create_directories(m_at);
        if (mount("tmpfs", m_at.c_str(), "tmpfs", 0, Options(bytes).c_str()) != 0) m_failure = std::strerror(errno);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (m_failure.empty()) umount2(m_at.c_str(), MNT_DETACH);
    }

    /// Empty once it is mounted.
    [[nodiscard]] const std::string& Failure() const { return m_failure; }

    /// What its files take.
    [[nodiscard]] uint64_t Used() const {
        struct statvfs status{};
        statvfs(m_at.c_str(), &status);
        return (status.f_blocks - status.f_bfree) * status.f_frsize;
    }

    void Resize(uint64_t bytes) const {
        if (mount(nullptr, m_at.c_str(), nullptr, MS_REMOUNT, Options(bytes).c_str()) != 0)
            throw Core::IoError(Core::Format("The tmpfs could not be resized: {0}.", std::strerror(errno)));
    }

private:
    static std::string Options(uint64_t bytes) { return Core::Format("size={0},mode=0700", bytes); }

    Core::Path m_at;
    std::string m_failure;
};
