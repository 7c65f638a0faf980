#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/OrderedMap.h"

namespace Core {

/// A program was started with something that will not do.
struct UsageError : Error {
    using Error::Error;
};

/// The options of a program. Whatever is wrong with them is a `UsageError`, which never shows a value.
class CommandLine {
public:
    using Names = std::initializer_list<std::string_view>;

    CommandLine(std::span<const std::string> words, Names valued, Names switches = {});

    [[nodiscard]] bool Has(std::string_view name) const { return m_given.Contains(name); }
    [[nodiscard]] std::vector<std::string> All(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> Last(std::string_view name) const;

    /// Of an option that must be given exactly once.
    [[nodiscard]] std::string One(std::string_view name) const;

private:
    OrderedMap<std::string, std::vector<std::string>> m_given;
};

/// Runs a program and gives its exit status, or prints its usage when asked to. A failure is one line on the standard
/// error stream, with the status 2 for a `UsageError` and 1 for any other.
int RunProgram(std::string_view name, std::string_view usage, const std::vector<std::string>& words,
               int (*run)(const std::vector<std::string>& words));

}  // namespace Core
