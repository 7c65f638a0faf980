/*
 * Sorts a program's words into named options, and turns the outcome of its run into an exit
 * status. The constructor refuses unknown names, and the getters then read one map from each name
 * to its values in the order given. Errors travel as exceptions up to `RunProgram`, which prints
 * them.
 */
#include "core/CommandLine.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/text/Format.h"

namespace Core {

CommandLine::CommandLine(std::span<const std::string> words, Names valued, Names switches) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        if (std::ranges::count(switches, name) > 0) {
            // A switch stores an empty value each time, so a name in the map has at least one,
            // which `Last` relies on.
            m_given[name].emplace_back();
        } else if (std::ranges::count(valued, name) == 0) {
            // Cut at the equals sign, so that "--key=abc" is reported as "--key" and its value
            // stays out of the message.
            throw UsageError(Format("There is no option \"{0}\".", name.substr(0, name.find('='))));
        } else if (++word == words.end()) {
            throw UsageError(Format("{0} needs a value.", name));
        } else {
            // The next word is the value whatever it looks like, even another option's name.
            m_given[name].push_back(*word);
        }
    }
}

std::vector<std::string> CommandLine::All(std::string_view name) const {
    return Has(name) ? m_given.At(name) : std::vector<std::string>();
}

std::optional<std::string> CommandLine::Last(std::string_view name) const {
    return Has(name) ? std::optional(m_given.At(name).back()) : std::nullopt;
}

std::string CommandLine::One(std::string_view name) const {
    if (All(name).size() != 1) throw UsageError(Format("{0} must be given once.", name));
    return *Last(name);
}

int RunProgram(std::string_view name, std::string_view usage, const std::vector<std::string>& words,
               int (*run)(const std::vector<std::string>& words)) {
    try {
        // Help is looked for among all the words before the run, so it works even beside wrong
        // ones.
        if (std::ranges::count(words, "--help") + std::ranges::count(words, "-h") == 0) return run(words);
        fmt::print("{}", usage);
        return 0;
    } catch (const UsageError& failure) {
        fmt::print(stderr, "{0}: {1} See {0} --help.\n", name, failure.what());
        return 2;
    } catch (...) {
        fmt::print(stderr, "{}: {}\n", name, Core::CurrentFailure().what());
        return 1;
    }
}

}  // namespace Core
