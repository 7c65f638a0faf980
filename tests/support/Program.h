#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/io/File.h"

/// The folder of the running program, where the build put its programs. The build says where everything else of its
/// own lies as seen from there, which is the same in every checkout.
[[nodiscard]] inline Core::Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// The words that run a program of this build, given as seen from `ProgramFolder`: when it is built for another
/// processor, its emulator comes first.
[[nodiscard]] std::vector<std::string> ProgramCommand(const std::string& program);

/// The same words as one line for the shell, each quoted.
[[nodiscard]] std::string ProgramLine(const std::string& program);
