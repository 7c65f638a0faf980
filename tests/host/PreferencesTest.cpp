/*
 * Checks what preferences survive when a process is killed while saving or its file is damaged,
 * and how settings report bad values. The first two tests fork a child that saves and is killed;
 * the parent's first access then loads what the child left in the test folder. A test must
 * therefore not touch Preferences before RunEarlier returns.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "host/system/Preferences.h"
#include "host/system/Settings.h"

#include "support/HostTest.h"

namespace Host {
namespace {

using testing::HasSubstr;

/// The preferences are read once in a process, so each earlier run of the app is a child process.
class PreferencesTest : public HostTest {
protected:
    /// Kills the child once it has saved something, and has had `time` to go on.
    void RunEarlier(void (*run)(), std::chrono::microseconds time = {}) {
        const pid_t child = fork();
        // The child must not return into its copy of the test runner, so it waits in pause for
        // SIGKILL, which leaves it no chance of a last save.
        if (child == 0) run(), pause();
        RunUntil([&] { return std::filesystem::exists(folder / File); });
        usleep(static_cast<useconds_t>(time.count()));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    static constexpr const char* File = "data/files/preferences.bin";
};

TEST_F(PreferencesTest, AKillDuringAWriteLeavesTheOldFileOrTheNew) {
    RunEarlier(
        [] {
            Preferences::SetFloat("float", 0.1F);
            for (int32_t round = 1;; ++round) {
                Preferences::SetInt("round", round);
                // Number and text are both set before the same Save, so in a whole file the digits
                // after the 100,000 filler bytes equal "round". A mix of two saves would differ.
                Preferences::SetString("text", std::string(100'000, '\xFF') + std::to_string(round));
                Preferences::Save();
            }
        },
        20ms);
    EXPECT_EQ(Preferences::GetString("text").substr(100'000), std::to_string(Preferences::GetInt("round")));
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1F);
    // A value saved as a float does not answer for an int: the caller's default, 7, comes back.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);

    // What the kill left of a write beside the file goes with the next one.
    folder.Write(std::string(File) + ".99999.tmp", "left");
    Preferences::SetInt("after", 1);
    Preferences::Save();
    for (const auto& entry : std::filesystem::directory_iterator((folder / File).parent_path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithOneLine) {
    RunEarlier([] { Preferences::SetInt("gold", 1), Preferences::Save(); });
    std::string damaged = folder.Read(File);
    damaged.back() ^= 1;
    folder.Write(File, damaged);

    ExpectError("set aside");
    EXPECT_FALSE(Preferences::HasKey("gold"));
    Preferences::SetInt("gold", 2);
    // There is no Save here: the new file has to be on disk once the shutdown is over.
    engine.Shutdown();
    EXPECT_EQ(Logged().size(), 1U);
    EXPECT_EQ(folder.Read(std::string(File) + ".damaged"), damaged);
    EXPECT_THAT(folder.Read(File), HasSubstr("gold"));
}

TEST_F(PreferencesTest, ABadSettingIsNamedAndNeverShown) {
    Settings::Load(folder.Write("settings.json", R"({"port": "80", "key": "hunter2"})"));
    EXPECT_EQ(Settings::Get<int32_t>("port"), 80);
    EXPECT_THAT(FailureOf<SettingError>([] { return Settings::Get("address"); }), HasSubstr("\"address\" is missing"));
    // Comparing the whole message also proves that the value is not in it.
    EXPECT_EQ(FailureOf<SettingError>([] { return Settings::Get<int32_t>("key"); }),
              "The setting \"key\" is not a valid int32.");
    EXPECT_THAT(FailureOf<SettingError>([&] { Settings::Load(folder.Write("cut.json", R"({"key": "hunter2)")); }),
                testing::AllOf(HasSubstr("cut.json"), testing::Not(HasSubstr("hunter2"))));
}

}  // namespace
}  // namespace Host
