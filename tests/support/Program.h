#pragma once

#include <string>
#include <vector>

/// The words that run a program of this build: when it is built for another processor, its emulator comes first.
[[nodiscard]] std::vector<std::string> ProgramCommand(const std::string& program);

/// The same words as one line for the shell, each quoted.
[[nodiscard]] std::string ProgramLine(const std::string& program);
