/*
 * Tests the encrypted document store on a real file in a temporary folder: odd names and ids,
 * rollback, wrong passwords, damaged content and a process killed while saving. The tests reopen
 * the file with a second store where they need to see what has really reached the disk.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "host/store/DocumentStore.h"

#include "support/LogTest.h"
#include "support/TemporaryFolder.h"

namespace Host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DocumentStoreTest : public LogTest {
protected:
    // Opens the same file on each call. The quote in the default password would break a statement
    // that had the password pasted into it.
    DocumentStore Open(std::string_view password = "it's secret") const { return {folder / "store", password}; }

    TemporaryFolder folder;
};

TEST_F(DocumentStoreTest, NamesAndIdsAreOnlyValues) {
    const std::string hostile = "x'); DROP TABLE documents; --";
    DocumentStore store = Open();
    // The largest id does not fit a signed 64-bit integer, the widest that SQLite stores, so it
    // has to survive the conversion both ways.
    store.Insert(hostile, UINT64_MAX, {"1"});
    store.Upsert("", 0, {"2"});
    EXPECT_THROW(store.Insert(hostile, UINT64_MAX, {"3"}), Core::IoError);
    EXPECT_FALSE(store.Update(hostile, UINT64_MAX - 1, {"4"}));
    EXPECT_EQ(store.Find(hostile, UINT64_MAX).value().json, "1");
    EXPECT_TRUE(store.Update(hostile, UINT64_MAX, {"5"}));

    // The delete succeeds, then the insert fails on an existing id. The empty collection must be
    // there again afterwards.
    const auto halfDone = [&] {
        EXPECT_TRUE(store.Delete("", 0));
        store.Insert(hostile, UINT64_MAX, {"6"});
    };
    EXPECT_THROW(store.Transaction(halfDone), Core::IoError);
    EXPECT_THAT(Open().Collections(), ElementsAre("", hostile));

    store.DropCollection("");
    EXPECT_FALSE(store.Exists("", 0));
    EXPECT_EQ(store.Find(hostile, UINT64_MAX).value().json, "5");
}

TEST_F(DocumentStoreTest, AFileIsUnreadableWithoutItsPasswordAndUntouchedWhenRefused) {
    // The temporary store is closed at the end of this statement, so the next line reads a
    // finished file.
    Open().Upsert("wallet", 1, {"diamonds"});
    const std::string whole = folder.Read("store");
    for (const char* word : {"wallet", "diamonds", "SQLite", "documents"}) EXPECT_THAT(whole, Not(HasSubstr(word)));
    EXPECT_THAT(FailureOf([&] { return Open("wrong"); }), HasSubstr("password is wrong"));
    EXPECT_THROW(Open(""), Core::ArgumentError);
    EXPECT_EQ(folder.Read("store"), whole);

    std::vector<std::string> damaged = {whole.substr(0, 10), whole.substr(0, whole.size() / 2)};
    // Flips one bit per copy, at bytes 100, 1124, 2148 and so on. Damage anywhere along the file
    // must be noticed, and the refused file must stay as it was.
    for (size_t place = 100; place < whole.size(); place += 1024) damaged.emplace_back(whole)[place] ^= 1;
    for (const std::string& content : damaged) {
        folder.Write("store", content);
        EXPECT_THROW(static_cast<void>(Open().Find("wallet", 1)), Core::IoError);
        EXPECT_TRUE(folder.Read("store") == content);
    }
}

TEST_F(DocumentStoreTest, AProcessKilledWhileItSavesLeavesEachDocumentOldOrNew) {
    constexpr size_t size = 200'000;
    for (useconds_t round = 0; round < 8; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            DocumentStore store = Open();
            for (char version = 'a'; version < 'z'; ++version) {
                for (const uint64_t id : {1U, 2U}) store.Upsert("c", id, {std::string(size, version)});
                // Reports a version once both documents are saved with it.
                if (write(saved[1], &version, 1) != 1) break;
            }
            // Ends the child here; returning would let it go on running the parent's tests.
            _exit(0);
        }
        // The parent must give up its own write end, or the draining loop below would never see
        // the end of the pipe.
        close(saved[1]);
        char last = 0;
        // Waits for the first complete version, so both documents exist before the kill.
        ASSERT_EQ(read(saved[0], &last, 1), 1);
        usleep(round * 1700);  // Only spreads the kills over the steps of a write.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Drains the reports left in the pipe, after which last is the newest version known to be
        // complete.
        while (read(saved[0], &last, 1) == 1) {
        }
        close(saved[0]);

        const DocumentStore store = Open();
        for (const uint64_t id : {1U, 2U}) {
            const std::string found = store.Find("c", id).value().json;
            // The kill may fall between the two saves, so one document may already be a version
            // ahead of the other. A mixture within one document is the failure.
            EXPECT_TRUE(found == std::string(size, last) || found == std::string(size, static_cast<char>(last + 1)));
        }
    }
}

}  // namespace
}  // namespace Host
