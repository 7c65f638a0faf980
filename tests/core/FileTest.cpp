/*
 * Checks that replacing a file is all or nothing when several writers, killed processes and
 * leftovers meet in one folder. A second process is needed for that, and there are two ways to get
 * one: the program starts itself again with a variable set, or it forks a child that ends without
 * cleaning up. The tests then compare the file's content and the names left beside it.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/io/File.h"
#include "core/text/Format.h"

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace Core {
namespace {

constexpr const char* ReplaceVariable = "VELKO_TEST_REPLACE";

/// This program, started again with the variable set, is another process that replaces that file and ends.
const bool isAnotherWriter = [] {
    // Runs while statics are initialised, so before main and any test. With the variable set, the
    // process ends here and no test starts in it.
    const char* target = std::getenv(ReplaceVariable);
    if (target) ReplaceFile(target, AsBytes(std::string_view("theirs"))), std::_Exit(0);
    return false;
}();

using testing::UnorderedElementsAre;

/// Runs `work` in a child process, which ends as if killed once it returns: no destructor runs there.
template <class Work>
void InAnotherProcess(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        // Skips destructors and exit handlers, so the child leaves its temporary files behind and
        // does not run the parent's cleanup.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashed or threw fails here instead of passing for a kill.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The order of a directory listing is unspecified, so callers compare without order.
std::vector<std::string> NamesIn(const TemporaryFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(FileTest, AReplacementOfAnotherProcessLeavesOneThatIsBeingWrittenAlone) {
    const TemporaryFolder folder;
    const Path file = folder.Write("save", "old");
    FileReplacement mine(file);
    mine.Write(AsBytes(std::string_view("mine")));
    // The shell sets the variable for this one command only; the tests' own process stays without
    // it.
    const std::string command = Format("{0}='{1}' {2}", ReplaceVariable, file, ProgramLine("core_tests"));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(folder.Read("save"), "theirs");

    // The other process finished first, yet this temporary file is still there to commit, and the
    // last commit wins.
    mine.Commit();
    EXPECT_EQ(folder.Read("save"), "mine");
    EXPECT_THAT(NamesIn(folder), UnorderedElementsAre("save"));
}

TEST(FileTest, ACommitRemovesWhatKillsLeftAndNoWriterHolds) {
    const TemporaryFolder folder;
    const Path file = folder.Write("save", "old");
    folder.Write("save.99999.tmp", "left by an older version");
    folder.Write("notes.1.tmp", "a file of the game's, beside no \"notes\"");
    InAnotherProcess([&] {
        // The first replacement is still open when the second starts, so they take the numbers 1
        // and 2.
        for (const char* bytes : {"one", "two"}) {
            auto* killed = new FileReplacement(file);  // Killed while it writes, so never committed nor removed.
            killed->Write(AsBytes(std::string_view(bytes)));
        }
    });
    ASSERT_THAT(NamesIn(folder), testing::IsSupersetOf({"save.1.tmp", "save.2.tmp"}));

    FileReplacement held(file);  // Takes the first number again, which nobody holds.
    held.Write(AsBytes(std::string_view("held")));
    // This commit clears save.2.tmp and save.99999.tmp, which nobody holds. It spares save.1.tmp,
    // held above, and notes.1.tmp, which belongs to another name.
    ReplaceFile(file, AsBytes(std::string_view("new")));
    EXPECT_EQ(folder.Read("save"), "new");
    EXPECT_THAT(NamesIn(folder), UnorderedElementsAre("save", "save.1.tmp", "notes.1.tmp"));
    EXPECT_EQ(folder.Read("save.1.tmp"), "held");

    held.Commit();
    EXPECT_THAT(NamesIn(folder), UnorderedElementsAre("save", "notes.1.tmp"));
    EXPECT_EQ(folder.Read("save"), "held");
}

TEST(FileTest, AReplacementThatIsNotCommittedLeavesTheFileAndNothingBeside) {
    const TemporaryFolder folder;
    const Path file = folder.Write("save", "old");
    std::filesystem::create_directory(folder / "save.1.tmp");  // In the way: the next number is taken.
    {
        // Leaving the block destroys the uncommitted replacement, which takes its own temporary
        // file along but not the directory.
        FileReplacement dropped(file);
        dropped.Write(AsBytes(std::string_view("new")));
    }
    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_THAT(NamesIn(folder), UnorderedElementsAre("save", "save.1.tmp"));
}

}  // namespace
}  // namespace Core
