#include "support/Program.h"

#include "core/text/Text.h"

std::vector<std::string> ProgramCommand(const std::string& program) {
    std::vector<std::string> words;
    for (std::string& word : Core::Split(VELKO_EMULATOR, '\n')) {
        if (!word.empty()) words.push_back(std::move(word));
    }
    words.push_back(program);
    return words;
}

std::string ProgramLine(const std::string& program) {
    std::string line;
    for (const std::string& word : ProgramCommand(program)) {
        line += line.empty() ? "'" : " '";
        for (const char c : word) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}
