/*
 * Checks the file, maths and preference helpers, then the dynamic containers and the object pool.
 * The UtilityTest cases lay out files in the fixture's folder, call File or Prefs, and read the
 * results back. The container cases need no folder and pass Unit objects between two containers or
 * through a pool. Much of what they pin down lies at the edges: failing calls, links, rounding
 * ties and removal during a walk.
 */
#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicDictionary.h"
#include "Framework/Runtime/Basic/Tools/ObjectPool/ObjectPool.h"
#include "Framework/Runtime/Logic/Utility/File.h"
#include "Framework/Runtime/Logic/Utility/Math.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"

#include "support/HostTest.h"

namespace Framework::Logic::Utility {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

using UtilityTest = HostTest;

TEST_F(UtilityTest, CopyingOntoOrIntoItselfDestroysNothingAndEnds) {
    folder.Write("a/one.txt", "one");
    folder.Write("a/b/two.txt", "two");
    File::CopyFile(folder / "a/one.txt", folder / "a/./one.txt");
    File::CopyDirectory(folder / "a", folder / "a");
    // The target lies inside the source, so a walk that also took in its own output would not end.
    // The list below has one level of copy and no a/b/copy/b/copy.
    File::CopyDirectory(folder / "a", folder / "a/b/copy");

    EXPECT_THAT(File::GetFiles(folder / "a", {"t??.*", "*e.txt"}),
                ElementsAre(folder / "a/one.txt", folder / "a/b/two.txt", folder / "a/b/copy/one.txt",
                            folder / "a/b/copy/b/two.txt"));
    EXPECT_EQ(File::ReadAllText(folder / "a/one.txt") + File::ReadAllText(folder / "a/b/copy/b/two.txt"), "onetwo");
}

TEST_F(UtilityTest, DeletingDoesNotFollowLinks) {
    folder.Write("precious/save.txt", "kept");
    folder.Write("junk/old.txt", "");
    for (const char* link : {"junk/link", "link"}) fs::create_directory_symlink(folder / "precious", folder / link);
    File::DeleteFiles(folder / "junk", {"*.txt"});
    File::DeleteDirectory(folder / "junk");
    // With the trailing slash the system resolves the link to its target, so a plain recursive
    // delete would empty "precious".
    File::DeleteDirectory(folder / "link/");
    EXPECT_FALSE(fs::exists(folder / "junk"));
    EXPECT_EQ(folder.Read("precious/save.txt"), "kept");
}

TEST_F(UtilityTest, FailuresCarryTheirPrefixAndLoseNothing) {
    const auto from = folder.Write("from", "new");
    const auto to = folder.Write("to", "old");
    EXPECT_THAT(FailureOf([&] { File::MoveFile(from, to); }),
                StartsWith("FileManager.MoveFile(string from, string to) ------>\n"));
    EXPECT_EQ(folder.Read("from") + folder.Read("to"), "newold");
    // The undeletable path comes first, and "to" is still readable afterwards: the list stops at
    // its first failure. The message bears both prefixes, the list overload's around the single
    // one's.
    EXPECT_THAT(
        FailureOf([&] { File::DeleteFile(std::vector<Core::Path>{"/proc/self/stat", to}); }),
        StartsWith("FileManager.DeleteFile(string[] paths) ------>\nFileManager.DeleteFile(string path) ------>\n"));
    EXPECT_TRUE(File::ReadAllBytes(to));
    EXPECT_FALSE(File::ReadAllBytes(folder / "missing"));

    ExpectError("FileManager.CreateDirectory ------>\n");
    ExpectError("Not a directory");
    File::CreateDirectory(to / "below");

    // The next replacement of "to" is written to the device that is always full.
    File::WriteAllText(to, "old");
    // This relies on the name of the temporary file; under another name the write would succeed
    // and "to" would read "new".
    fs::create_symlink("/dev/full", folder / "to.1.tmp");
    EXPECT_THAT(FailureOf([&] { File::WriteAllText(to, "new"); }),
                testing::AllOf(StartsWith("FileManager.WriteAllText(string path, string info) ------>Could"),
                               testing::HasSubstr("Disk full")));
    EXPECT_EQ(folder.Read("to"), "old");
}

TEST_F(UtilityTest, MathKeepsItsOddCorners) {
    // Ties round to even (2.5 to 2, -3.5 to -4), CeilBig goes away from zero (-1.2 to -2), zero
    // has the sign -1, and results too large for int32_t stop at INT32_MAX.
    EXPECT_THAT((std::array{Math::RoundToInt(2.5F), Math::RoundToInt(-3.5F), Math::CeilBig(-1.2F),
                            Math::GetSymbol(0.0F), Math::CeilToInt(1e20F), Math::Abs(INT32_MIN), Math::GetLine(7, 3)}),
                ElementsAre(2, -4, -2, -1, INT32_MAX, INT32_MAX, 3));
    EXPECT_EQ(Math::GetFloat2(-1.239F), -1.23F);
    // The short way from 350 to 20 is 30 degrees through 360, so a step of 5 gives 355 and a step
    // of 31 stops at 20, not 380.
    EXPECT_EQ(Math::MoveTowardsAngle(350, 20, 5), 355);
    EXPECT_EQ(Math::MoveTowardsAngle(350, 20, 31), 20);
    EXPECT_EQ(Math::GetTime3String(3725) + ' ' + Math::GetTime2String(3725), "01:02:05 62:05");
}

TEST_F(UtilityTest, UserPreferencesAreKeptApartByUser) {
    Prefs::SetUserInt("flag", 2);
    Prefs::SetUserId("42");
    EXPECT_TRUE(Prefs::GetUserBool("flag", true));
    // Before a user id was set, the value went to the key "_flag". The stored 2 reads as false,
    // overriding the default of true.
    EXPECT_FALSE(Prefs::GetBool("_flag", true));
    Prefs::SetUserString("name", "Ada");
    EXPECT_THAT(folder.Read("data/files/preferences.bin"), testing::HasSubstr("42_name"));
}

struct Unit : IDynamicArray, IDynamicDictionary {
    explicit Unit(int32_t key = 0) : id(key) {}
    int32_t GlobalOnlyID() const override { return id; }
    int32_t id;
};

TEST(DynamicContainersTest, ForeignAndDuplicateItemsChangeNothingAndAWalkSurvivesRemovals) {
    DynamicDictionary<Unit> units(0);
    DynamicArray<Unit> others(1);
    for (int32_t key = 0; key < 5; ++key) units.Add(std::make_shared<Unit>(key));
    const auto foreign = std::make_shared<Unit>(0);
    EXPECT_THROW(units.Add(foreign), Core::ArgumentError);
    others.Add(foreign);
    // The foreign unit shares key 0 with a held one, so removal has to compare the object itself
    // and not just its key.
    units.Remove(foreign);
    EXPECT_EQ(units.Count(), 5);
    EXPECT_EQ(others.Count(), 1);

    std::vector<int32_t> visited;
    // Removal fills the gap with the last item: 0 1 2 3 4 becomes 4 1 2 3, then 4 3 2, then 4 3.
    // The index moves on each time, so 3 and 4 are not visited, and 3 ends in slot 1.
    units.ForEach([&](const auto& unit) { visited.push_back(unit->id), units.Remove(unit); });
    EXPECT_THAT(visited, ElementsAre(0, 1, 2));
    EXPECT_EQ(units[3]->BindID, 1);
    EXPECT_EQ(units[1], nullptr);
    EXPECT_THROW(units.ForEach([](const auto&) {}, 0, 0), Core::OutOfRangeError);
}

TEST(DynamicContainersTest, ThePoolSaysWhetherItHadToCreate) {
    ObjectPool<Unit> pool(nullptr, 0);
    const auto made = pool.Get();
    EXPECT_TRUE(pool.CurrentIsCreate);
    pool.GiveBack(made);
    // A returned null must not be stored, or a later Get could hand it out.
    pool.GiveBack(nullptr);
    EXPECT_EQ(pool.Get(), made);
    EXPECT_FALSE(pool.CurrentIsCreate);
}

}  // namespace
}  // namespace Framework::Logic::Utility
