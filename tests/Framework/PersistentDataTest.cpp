/*
 * Follows player data from registration through autosave to the encrypted file and back. Logging
 * in again stands for a restart of the game, since it shuts the manager down and starts it anew.
 * Saves are queued as commands and written at a limited pace, but a read or a shutdown makes the
 * queue hurry. Some tests open the file directly, to see what was really stored or to prepare it.
 * Several check that a file or document which cannot be read is left as it was.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "Framework/Runtime/Basic/PersistentData/GameDbMgr.h"
#include "Framework/Runtime/Basic/PersistentData/PersistentDataManager.h"
#include "host/system/Settings.h"

#include "support/HostTest.h"

namespace Framework {
namespace {

using testing::HasSubstr;

// Records in origin which hook ran and for which user, so a test can tell a new object from a
// loaded one. Origin is not among the fields listed for the record below and is therefore not
// stored.
struct Wallet : PersistentDataBase {
    std::string CollectionName() const override { return "wallet"; }
    void OnCreate() override { origin = Core::Format("created for {0}", UserId); }
    void OnInit() override { origin = Core::Format("loaded for {0}", UserId); }

    int32_t coins = 0;
    std::vector<std::string> items;
    std::string origin;
};
VELKO_DERIVED_RECORD(Wallet, PersistentDataBase, coins, items)

class PersistentDataTest : public HostTest {
protected:
    // This id, 18446744073709551614, does not fit a signed 64-bit number, so it shows up any step
    // that treats ids as signed.
    static constexpr uint64_t User = UINT64_MAX - 1;

    PersistentDataTest() { Host::Settings::Set("save.password", "right"); }

    // The order matters: a user id is needed before data can be registered. OnDeInit also saves
    // what the previous login left dirty, so the next one loads it.
    std::shared_ptr<Wallet> LogIn(const std::string& name = "wallet") {
        saves->OnDeInit();
        saves->OnInit();
        saves->SetUserId(User);
        return saves->RegisterLocalData<Wallet>(name);
    }

    // Opens the store apart from the manager, always with the right password, whatever the setting
    // says at that moment.
    static Host::DocumentStore TheFile() { return {GameDbMgr::DBPath(), "right"}; }

    Host::Ref<PersistentDataManager> saves = Spawn<PersistentDataManager>();
    GameDbMgr& database = GameDbMgr::Instance();
};

TEST_F(PersistentDataTest, CreatesAutosavesAndLoadsForEachUser) {
    // Before the first login no database is open, and asking it throws.
    EXPECT_EQ(FailureOf([&] { return database.ExistData("wallet", 1); }),
              "GameDbMgr.ExistData game db is not init now!");
    ExpectError("Wallet. 注册时机不对，未设置UserId");
    ExpectError("PersistentDataManager: Wallet is not registered, since no user id is set: call SetUserId first.");
    EXPECT_EQ(saves->RegisterLocalData<Wallet>("wallet"), nullptr);

    const auto wallet = LogIn();
    EXPECT_EQ(wallet->origin, "created for 18446744073709551614");
    wallet->coins = 5;
    // A new object is saved without any call to Dirty. At exactly 0.1 s nothing is written yet,
    // and the next update passes that mark.
    saves->OnUpdate(0.1F);
    EXPECT_FALSE(database.ExistData("wallet", User));
    saves->OnUpdate(0.001F);
    // The save has already copied the values, so this change is not in it and the stored number
    // stays 5.
    wallet->coins = 6;
    EXPECT_FALSE(wallet->IsDirty());
    EXPECT_EQ(database.GetData<Wallet>("wallet", User)->coins, 5);

    // Registering twice logs an error, and the first object stays the one in use.
    ExpectError("PersistentDataManager.RegisterData id is already exist! id:wallet");
    EXPECT_NE(saves->RegisterLocalData<Wallet>("wallet"), nullptr);
    EXPECT_EQ(saves->GetData<Wallet>("wallet"), wallet);

    wallet->Dirty();
    // The wrong name is reported, but the data is still found under the collection name.
    ExpectError("id:purse is not the CollectionName");
    const auto afterRestart = LogIn("purse");
    EXPECT_EQ(afterRestart->origin, "loaded for 18446744073709551614");
    EXPECT_EQ(afterRestart->coins, 6);
    EXPECT_FALSE(afterRestart->IsDirty());

    wallet->coins = 7;  // Through the object of a load that has ended.
    wallet->Dirty();
    ExpectError(R"(PersistentDataManager: a Dirty() of "wallet" is not saved)");
    // Enough time for an autosave if the Dirty call had counted. The store keeps 6 because the old
    // object no longer belongs to the manager.
    saves->OnUpdate(0.2F);
    saves->OnUpdate(0.2F);
    EXPECT_EQ(database.GetData<Wallet>("wallet", User)->coins, 6);

    ExpectError("GameDbMgr.GetData collection do not have the data find by id=2 col=wallet");
    EXPECT_EQ(database.GetData<Wallet>("wallet", 2), nullptr);
}

TEST_F(PersistentDataTest, ADirtyFromAnotherThreadIsRefusedAndNamed) {
    const auto wallet = LogIn();
    // Saving first clears the mark a new object starts with, so the checks below see only the
    // effect of Dirty.
    wallet->SaveData();
    std::thread([&] { wallet->Dirty(); }).join();
    ExpectError(R"(PersistentDataBase: a Dirty() of "wallet" came from a thread other than the main one)");
    EXPECT_FALSE(wallet->IsDirty());
    wallet->Dirty();
    EXPECT_TRUE(wallet->IsDirty());
}

TEST_F(PersistentDataTest, ResetDropsWhatIsStoredQueuedAndDirty) {
    const auto wallet = LogIn();
    // Leaves several writes in the queue and a dirty object on top. If Reset missed either, the
    // next login would load the wallet instead of creating it.
    for (int i = 0; i < 5; ++i) wallet->SaveData();
    wallet->Dirty();
    saves->Reset();
    EXPECT_EQ(saves->GetData<Wallet>("wallet"), nullptr);
    EXPECT_THAT(LogIn()->origin, HasSubstr("created"));
    EXPECT_THAT(LogIn()->origin, HasSubstr("loaded"));
}

// At the pace of play, each of these backlogs would outlast the test's time limit.
TEST_F(PersistentDataTest, KeepsItsPaceInPlayAndHurriesForAReaderAndAtQuit) {
    const auto wallet = LogIn();
    // Each call queues a save of its own with its own number of coins. They are not merged, as the
    // count of 2000 log entries shows at the end.
    const auto queueSaves = [&] {
        for (int i = 0; i < 1000; ++i) {
            ++wallet->coins;
            wallet->SaveData();
        }
    };
    const auto start = std::chrono::steady_clock::now();
    queueSaves();
    RunUntil([&] { return Logged("FileMgr.SaveFile wallet").size() >= 3; });
    // Between three writes lie at least two intervals. The read after it must not wait at that
    // pace, and it sees the last of the 1000 queued values.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2 * GameDbMgr::WriteInterval);
    EXPECT_EQ(database.GetData<Wallet>("wallet", User)->coins, 1000);

    queueSaves();
    // Shutting down writes the second backlog completely before it returns.
    engine.Shutdown();
    EXPECT_EQ(Logged("FileMgr.SaveFile wallet").size(), 2000);
    EXPECT_THAT(TheFile().Find("wallet", User).value().json, HasSubstr("\"coins\":2000"));
    // The field name does not appear in the raw bytes, so the document is not stored as readable
    // text.
    EXPECT_THAT(folder.Read("data/files/DB.bytes"), testing::Not(HasSubstr("coins")));
}

TEST_F(PersistentDataTest, AFileThatDoesNotOpenIsLeftAloneUntilItDoes) {
    ExpectError("RegisterData data is null! id:wallet");
    ExpectError("game db is not init now!");
    ExpectError("\"save.password\" is empty");
    Host::Settings::Set("save.password", "");
    EXPECT_EQ(LogIn(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(GameDbMgr::DBPath()));

    // Written straight into the store, so there is a good file that the next login cannot open.
    TheFile().Upsert("wallet", User, {R"({"coins":9})"});
    const Core::Bytes before = Core::ReadFile(GameDbMgr::DBPath());
    ExpectError("password is wrong");
    Host::Settings::Set("save.password", "wrong");
    EXPECT_EQ(LogIn(), nullptr);
    // Reset refuses as well while the database is not open. Otherwise it could wipe data that the
    // right password still opens.
    EXPECT_THROW(saves->Reset(), Core::InvalidOperationError);
    EXPECT_EQ(Core::ReadFile(GameDbMgr::DBPath()), before);

    Host::Settings::Set("save.password", "right");
    EXPECT_EQ(LogIn()->coins, 9);
}

TEST_F(PersistentDataTest, AnUnreadableDocumentIsNeverReplaced) {
    // The text cannot be read as a number of coins. Treating the wallet as missing would create a
    // new one and overwrite this document at the next save.
    const std::string unreadable = R"({"coins":"many"})";
    TheFile().Upsert("wallet", User, {unreadable});
    ExpectError("GameDbMgr.GetData cannot read");
    ExpectError("RegisterData data is null! id:wallet");
    EXPECT_EQ(LogIn(), nullptr);
    saves->OnDeInit();
    // Completes any write still queued, so an overwrite would be visible in the check.
    engine.Shutdown();
    EXPECT_EQ(TheFile().Find("wallet", User).value().json, unreadable);
}

TEST_F(PersistentDataTest, ACommandThatFailsIsSkippedAndItsNeighboursAreWritten) {
    const auto wallet = LogIn();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 100'000;
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it becomes an ordinary write error that the code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    ExpectError("GameDbMgr cannot write id=3 col=wallet");
    for (uint64_t id = 1; id <= 4; ++id) {
        // Document 3 alone, with 200,000 characters, exceeds the limit of 100,000 bytes. Those
        // before and after it fit.
        wallet->items = {std::string(id == 3 ? 200'000 : 1, 'x')};
        database.SaveData(*wallet, "wallet", id);
    }
    for (uint64_t id = 1; id <= 4; ++id) EXPECT_EQ(database.ExistData("wallet", id), id != 3);
}

}  // namespace
}  // namespace Framework
