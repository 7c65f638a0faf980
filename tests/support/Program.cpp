/*
 * Builds the command that starts a program, first as separate words and from those as one quoted
 * shell line.
 */
#include "support/Program.h"

#include "core/text/Text.h"

std::vector<std::string> ProgramCommand(const std::string& program) {
    std::vector<std::string> words;
    for (std::string& word : Core::Split(VELKO_EMULATOR, '\n')) {
        if (!word.empty()) words.push_back(std::move(word));
    }
    words.push_back((ProgramFolder() / program).string());
    return words;
}

std::string ProgramLine(const std::string& program) {
    // Within single quotes just the quote itself needs care: it's becomes 'it'\''s'.
    std::vector<std::string> quoted;
    for (const std::string& word : ProgramCommand(program))
        quoted.push_back("'" + Core::Replace(word, "'", "'\\''") + "'");
    return Core::Join(quoted, " ");
}
