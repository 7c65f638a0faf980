/*
 * Checks a tool's options against the names it accepts, and turns the way its run ends into
 * messages and an exit status. `Options` gathers the values by name into one map, which its
 * getters read. `Main` looks for a request for help before it calls the tool, and catches what the
 * tool throws, so that a `UsageError` which leaves `run` ends with a hint at the help.
 */
#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/Error.h"
#include "core/text/Format.h"

namespace Tools {

struct UsageError : Core::Error {
    using Error::Error;
};

/// The options on a tool's command line. Whatever is wrong with them is a `UsageError`.
class Options {
public:
    using Names = std::initializer_list<std::string_view>;

    Options(std::span<const std::string> words, Names valued, Names switches = {}) {
        for (auto word = words.begin(); word != words.end(); ++word) {
            const std::string& name = *word;
            if (std::ranges::count(switches, name) > 0) {
                // A switch is kept as one empty text for each time it is given, so that `Has`
                // finds it and `One` can refuse a repeated one.
                m_given[name].emplace_back();
            } else if (std::ranges::count(valued, name) == 0) {
                throw UsageError(Core::Format("There is no option \"{0}\".", name));
            } else if (++word == words.end()) {
                throw UsageError(Core::Format("{0} needs a value.", name));
            } else {
                // `word` has moved on to the value, whatever that looks like, while `name` still
                // refers to the word before it. With "--key" among the valued names, "--key a
                // --key b" gives {"a", "b"}.
                m_given[name].push_back(*word);
            }
        }
    }

    [[nodiscard]] bool Has(const std::string& name) const { return m_given.contains(name); }

    [[nodiscard]] std::vector<std::string> All(const std::string& name) const {
        return Has(name) ? m_given.at(name) : std::vector<std::string>();
    }

    [[nodiscard]] std::string One(const std::string& name) const {
        // This refuses an option that is missing as well as one that is repeated.
        if (All(name).size() != 1) throw UsageError(Core::Format("{0} must be given once.", name));
        return All(name).front();
    }

private:
    std::map<std::string, std::vector<std::string>> m_given;
};

/// Runs a tool, or prints its usage when asked to. The exit status is 2 after a `UsageError`, and 1 after any other.
inline int Main(std::string_view name, std::string_view usage, const std::vector<std::string>& words,
                void (*run)(const std::vector<std::string>& words)) {
    try {
        // A help word counts wherever it stands, even as another option's value, and then the tool
        // does not run.
        if (std::ranges::count(words, "--help") + std::ranges::count(words, "-h") > 0) {
            fmt::print("{}", usage);
        } else {
            run(words);
        }
        return 0;
    } catch (const UsageError& failure) {
        fmt::print(stderr, "{0}: {1} See {0} --help.\n", name, failure.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        return 1;
    }
}

}  // namespace Tools
