#include <chrono>
#include <cstdlib>
#include <ranges>

#include "UpdateFixture.h"
#include "core/text/Text.h"
#include "host/system/Settings.h"
#include "pack/DebugInfo.h"

#include "support/Program.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class PackTest : public UpdateFixture {
protected:
    PackTest() {
        folder.Write("content/texts/hello.txt", "Hello");
        folder.Write("content/.hidden/secret.txt", "Secret");
        std::filesystem::copy_file(Built("TestHub"), folder / "Zavuzizu2.so");
        std::filesystem::copy_file(Built("TestBattle"), folder / "ZarUriDevaza.so");
        std::filesystem::copy_file(Built("TestMain1"), folder / "HotFix.so");
        EXPECT_TRUE(Run("keys keys"));
    }

    bool Run(const std::string& words) {
        const int status = std::system(
            Core::Format("cd '{0}' && {1} {2} >said 2>&1", folder.Path(), ProgramLine(PACK_PROGRAM), words).c_str());
        said = folder.Read("said");
        return status == 0;
    }

    bool Publish(const std::string& words) {
        return Run(
            "publish --keys keys/publisher.json --out out --channel Store --version-code 7 --content content "
            "--module Zavuzizu2.so --module ZarUriDevaza.so --module HotFix.so " +
            words);
    }

    std::string said;
};

TEST_F(PackTest, WhatItPublishesAndPackagesRunsAndIsNotWrittenTwice) {
    const std::string words = "--version 1.10 --force --label 'early=texts/*' --preload early --package packaged";
    ASSERT_TRUE(Publish(words)) << said;
    EXPECT_THAT(said, HasSubstr("17 assets in 5 bundles"));
    EXPECT_EQ(folder.Read("out/Store_Release/VersionNew"), "1.10,1");
    EXPECT_EQ(folder.Read("out/Store_1.10.7_Release/hotUpdateConfig.json"), R"({"hotUpdateList":["early"]})");
    EXPECT_THAT(folder.Read("keys/player.json"), Not(HasSubstr("private")));

    Host::Settings::Load(folder / "keys/player.json");
    EXPECT_TRUE(Start());

    // Players get each module without its debug information, which stays beside what is served, by build id.
    const Pack::SplitModule main = Pack::SplitDebugInfo(folder / "HotFix.so");
    EXPECT_EQ(main.buildId.size(), 40U);
    EXPECT_LT(main.stripped.size(), std::filesystem::file_size(folder / "HotFix.so"));
    EXPECT_FALSE(Core::Contains(Core::AsText(main.stripped), ".debug_info"));
    EXPECT_TRUE(Core::Contains(Core::AsText(main.debugInfo), ".debug_info"));
    EXPECT_EQ(Core::ReadFile(folder / "out.symbols" / Pack::DebugInfoPath(main.buildId)), main.debugInfo);
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(folder / "out.symbols") |
                                    std::views::filter([](const auto& entry) { return entry.is_regular_file(); })),
              3);

    uintmax_t served = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "out")) {
        if (entry.is_regular_file()) served += entry.file_size();
    }
    EXPECT_THAT(said, HasSubstr(Core::Format("Players fetch {0} bytes for a first install, and {0} that", served)));

    ASSERT_TRUE(Publish(words));
    EXPECT_THAT(said, Not(HasSubstr("wrote")));
    EXPECT_THAT(said, HasSubstr(Core::Format("Players fetch {0} bytes for a first install, and 0 that", served)));
    ASSERT_TRUE(Publish("--version 1.9"));
    EXPECT_EQ(folder.Read("out/Store_Release/VersionNew"), "1.10,1");
}

TEST_F(PackTest, ContentWithoutTheAppsFolderOfKeysIsWarnedOf) {
    ASSERT_TRUE(Publish("--version 1.0")) << said;
    EXPECT_THAT(said, HasSubstr(R"(velko-pack: no key of the content begins with "Assets/", where the app's keys do)"));
    folder.Write("content/Assets/_Resources/UI/Camp.template.json", "{}");
    ASSERT_TRUE(Publish("--version 1.0")) << said;
    EXPECT_THAT(said, Not(HasSubstr("no key of the content")));
}

TEST_F(PackTest, BadInputIsRefusedByNameBeforeAnythingIsWritten) {
    folder.Write("broken/Shop.template.json", "{");
    folder.Write("notes.so", "text");
    const std::pair<std::string, std::string> cases[] = {
        {"--version 1.0 --content nowhere", "nowhere"},
        {"--version 1.0 --content broken", "broken/Shop.template.json"},
        {"--version 1.0 --content content", "content/texts/hello.txt"},
        {"--version 1.0 --module notes.so", "notes.so"},
        {"--version 1.0 --module " + Built("TestOutdated").string(), "TestOutdated.so"},
        {"--version 1.0 --preload typo", "typo"},
        {"--version 1.0 --label 'a=typo/*'", "typo/*"},
        {"--version ../1.0", "../1.0"},
        {"--version 1.0 --typo", "--typo"},
        {"--version 1.0 --symbols out/symbols", "--symbols must be outside --out"},
        {"", "--version"},
    };
    for (const auto& [words, named] : cases) {
        EXPECT_FALSE(Publish(words)) << words;
        EXPECT_THAT(said, HasSubstr(named));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
    EXPECT_FALSE(Run("keys keys"));
    EXPECT_THAT(said, HasSubstr("publisher.json"));
}

TEST_F(PackTest, ADeploymentThatCouldNotStartTheGameIsRefusedWithWhatItLacks) {
    const auto publish = [&](const std::string& modules) {
        return Run("publish --keys keys/publisher.json --out out --channel Store --version 1.0 --version-code 7 " +
                   modules);
    };
    EXPECT_FALSE(publish("--content content --module Zavuzizu2.so"));
    EXPECT_THAT(said, HasSubstr("The game's code modules are missing: ZarUriDevaza.so HotFix.so."));

    const std::string others = "--module Zavuzizu2.so --module ZarUriDevaza.so --module ";
    std::filesystem::create_directory(folder / "built");
    const std::pair<std::string, std::string> mains[] = {
        {"TestBattle", R"(The module "HotFix" describes no type "HotFix.Main"; it describes nothing.)"},
        {"TestMisspelt", R"("HotFix.Main" describes no method "OnStarUp"; it describes "OnStartUp", "OnShutDown",)"},
        {"TestMisspeltEnd",
         R"("HotFix.Main" describes "OnShutdown", which the framework never calls; it calls "OnShutDown".)"},
    };
    for (const auto& [built, named] : mains) {
        std::filesystem::copy_file(Built(built), folder / "built/HotFix.so",
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_FALSE(publish(others + "built/HotFix.so")) << built;
        EXPECT_THAT(said, HasSubstr("built/HotFix.so: " + named));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(PackTest, AClockThatIsBehindStillNumbersTheCatalogAboveTheLastOneAndSaysSo) {
    const int64_t now =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
    Pack::Publisher onTime(game.keys, [&] { return now; });
    const auto first = onTime.WriteRelease(game.content, {"Store", "1.0", "1"}, folder / "out");
    EXPECT_EQ(first.number, now);

    // The next version of the app, published from a machine whose clock is a day behind.
    game.content.Set("texts/hello.txt", Core::ToBytes("Hello again"));
    Pack::Publisher behind(game.keys, [&] { return now - 86'400; });
    const auto second = behind.WriteRelease(game.content, {"Store", "1.1", "2"}, folder / "out");
    EXPECT_EQ(second.number, now + 1);
    EXPECT_THAT(behind.Warnings(), testing::ElementsAre(HasSubstr("Is the clock behind?")));
    EXPECT_THAT(onTime.Warnings(), testing::IsEmpty());
}

}  // namespace
