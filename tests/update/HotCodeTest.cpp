#include <filesystem>
#include <set>

#include <unistd.h>

#include "Framework/Runtime/Logic/Modules/LanguageManager.h"
#include "UpdateFixture.h"
#include "core/reflection/Json.h"
#include "core/text/Format.h"
#include "host/system/Settings.h"

namespace Framework {
namespace {

using Host::CodeRuntime::AssetKeyOf;
using Host::CodeRuntime::InterfaceVersion;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using HotCodeTest = UpdateFixture;

std::string Undecryptable(std::string_view module) {
    return Core::Format("The code asset \"{0}\" does not decrypt: the settings \"code.key\" and \"code.iv\" may not be",
                        AssetKeyOf(module));
}

TEST_F(HotCodeTest, ModulesLoadInOrderAndTheEntryIsServedWhileItRuns) {
    game.Package();
    const auto loading = GameApp::RunTime->Load();
    GameApp::RunTime->OnApplicationFocus(false);
    EXPECT_EQ(LanguageManager::Instance().GetInfoByID(7, "Ann"), "");
    Await(loading);
    EXPECT_EQ(Logged(". mode:SuperSet ret:OK").size(), 13U);
    EXPECT_EQ(LanguageManager::Instance().GetInfoByID(7, "Ann"), "ChineseSimplified 7 for Ann");
    EXPECT_TRUE(Core::Module::Find("Zavuzizu2.Runtime")->FindType("Hub.Starter"));
    EXPECT_EQ(Core::Module::Find("Zavuzizu2.Runtime"), Core::Module::Find("Zavuzizu2"));

    GameApp::RunTime->OnApplicationFocus(true);
    GameApp::RunTime->OnApplicationPause(false);
    GameApp::RunTime->OnApplicationQuit();
    ShutDown();
    EXPECT_THAT(Heard(), ElementsAre("hub", "battle", "edition 1 start 1", "focus True", "pause False", "shut down"));
    EXPECT_EQ(GameApp::RunTime->GetInfoByID(LanguageType::English, 7), "");
    EXPECT_FALSE(GameApp::RunTime->m_onFinished);
}

/// How many descriptors the process holds.
int Descriptors() {
    return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

/// The lowest free descriptor, which the next one opened takes.
int NextDescriptor() {
    const int probe = dup(STDIN_FILENO);
    close(probe);
    return probe;
}

TEST_F(HotCodeTest, RestartsOfUnchangedCodeLoadItOnceAndNewCodeLoadsAgain) {
    game.Package();
    ASSERT_TRUE(Start());
    const Core::Module* main = Core::Module::Find("HotFix");
    const Core::Type* entry = Core::Module::FindTypeAnywhere("HotFix.Main");
    const int descriptors = Descriptors();
    for (int restart = 1; restart <= 20; ++restart) {
        ShutDown();
        ASSERT_TRUE(Start());
    }
    EXPECT_EQ(Descriptors(), descriptors);
    EXPECT_EQ(Core::Module::Find("HotFix"), main);
    EXPECT_EQ(Core::Module::FindTypeAnywhere("HotFix.Main"), entry);
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::ranges::count(heard, "hub"), 1);  // Its initialiser ran once: its statics are those it made then.
    EXPECT_EQ(heard.back(), "edition 1 start 21");

    SetModule("HotFix", "TestMain2");
    game.Package();
    ShutDown();
    ASSERT_TRUE(Start());
    EXPECT_THAT(Heard(), ElementsAre("shut down", "edition 2 start 1"));
    EXPECT_NE(Core::Module::Find("HotFix"), main);
    EXPECT_EQ(Descriptors(), descriptors);
}

TEST_F(HotCodeTest, EachLoadKeepsNoDescriptorAndRunsItsOwnCodeUnderAReusedNumber) {
    const int descriptors = Descriptors(), first = NextDescriptor();
    std::vector<const Core::Module*> loads;
    // The first edition again after the second is a load of its own, with statics of its own.
    for (const std::string_view built : {"TestMain1", "TestMain2", "TestMain1"}) {
        SCOPED_TRACE(built);
        loads.push_back(&Host::CodeRuntime::LoadModule("HotFix", Core::ReadFile(Built(built))));
        EXPECT_EQ(NextDescriptor(), first);  // So the next load's anonymous file takes the same number.
    }
    EXPECT_EQ(Descriptors(), descriptors);
    EXPECT_EQ(std::set(loads.begin(), loads.end()).size(), 3U);
    EXPECT_EQ(Core::Module::Find("HotFix"), loads.back());

    for (const Core::Module* module : loads) {
        const Core::Boxed main = Host::CodeRuntime::CreateInstance(*module, "HotFix.Main");
        module->FindType("HotFix.Main")->FindMethod("OnStarUp")->Invoke(main.Get(), {});
    }
    EXPECT_THAT(Heard(), ElementsAre("edition 1 start 1", "edition 2 start 1", "edition 1 start 1"));

    // A load that the loader refuses keeps no descriptor either.
    EXPECT_THROW((void)Host::CodeRuntime::LoadModule("ZarUriDevaza", Core::ReadFile(Built("TestNeedsAbsent"))),
                 Host::CodeError);
    EXPECT_EQ(Descriptors(), descriptors);
}

TEST_F(HotCodeTest, ABadAssetStopsTheLoadingBeforeItsCodeRuns) {
    const auto plain = [](std::string_view built) { return Core::ReadFile(Built(built)); };
    // A plain file of whole blocks decrypts, one time in 256, to something with the look of padding.
    const auto unsealed = [&](std::string_view built) {
        Core::Bytes file = plain(built);
        if (file.size() % 16 == 0) file.push_back(0);
        return file;
    };
    const auto sealed = [&](std::string_view built) { return game.keys.Encrypt(plain(built)); };
    // Zstandard frames by hand: the mark, the frame's magic number, a header, and one last block of one byte.
    const auto frame = [&](std::string_view header, std::string_view block) {
        using namespace std::string_literals;
        return game.keys.Encrypt(Core::AsBytes("VELKOZC1\x28\xB5\x2F\xFD"s + std::string(header) + std::string(block)));
    };
    const std::string oneRawByte("\x09\0\0x", 4), oneRunByte("\x0B\0\0\0", 4);
    const std::string terabyte("\xE0\0\0\0\0\0\x01\0\0", 9);  // Single segment, an 8-byte size of 2^40.
    const auto damaged = [](std::string_view why) {
        return Core::Format("is damaged: The compressed code does not unpack: {0}", why);
    };
    // The cases run in one process, where the bytes of a module that loaded once do not load again: each module's
    // initialiser is heard at its first load only.
    const struct {
        std::string module;
        std::optional<Core::Bytes> asset;
        std::string error;
        std::vector<std::string> heard;
        std::string cause = {};  ///< A second line, where the first does not name what went wrong.
    } cases[] = {
        {"Framework", {}, "Main.HotCode.LoadAOT  loadError!!!", {}},
        {"Framework", Core::ToBytes("{}"), "AesTools AesDecrypt =", {}, Undecryptable("Framework")},
        {"Zavuzizu2", {}, "load fail!!!" + AssetKeyOf("Zavuzizu2"), {}},
        {"ZarUriDevaza", {}, "load fail!!!" + AssetKeyOf("ZarUriDevaza"), {"hub"}},
        {"HotFix", {}, "load fail!!!" + AssetKeyOf("HotFix"), {}},
        {"ZarUriDevaza",
         sealed("TestOutdated"),
         Core::Format("built against interface {0}, does not load into interface {1}: ", InterfaceVersion - 1,
                      InterfaceVersion),
         {}},
        {"ZarUriDevaza",
         sealed("TestNeedsAbsent"),
         "libTestAbsent.so: cannot open shared object file",
         {},
         "It needs a library that the app does not have."},
        {"ZarUriDevaza", game.keys.Encrypt(Core::AsBytes("text")), "is no code module", {}},
        {"HotFix", unsealed("TestMain1"), "[HotCodeManager] dll 未加载", {"battle"}, Undecryptable("HotFix")},
        {"HotFix", sealed("TestBattle"), "has no type \"HotFix.Main\"", {"battle"}},
        {"HotFix",
         frame(terabyte, oneRunByte),
         "[HotCodeManager] dll 未加载",
         {},
         damaged("The Zstandard frame names 1099511627776 bytes, over the 268435456 that it may hold.")},
        {"HotFix",
         frame(std::string("\x20\x05", 2), oneRawByte),
         "[HotCodeManager] dll 未加载",
         {},
         damaged("The Zstandard frame does not read")},
        {"Framework",
         frame(std::string("\0\0", 2), oneRawByte),
         damaged("The Zstandard frame does not name its size."),
         {}},
        {"Framework",
         frame(std::string("\x20\x01", 2), oneRawByte + "?"),
         damaged("The Zstandard frame is cut short, or bytes follow it."),
         {}},
        {"Framework", game.keys.Encrypt(Core::AsBytes("VELKOZC1{}")), damaged("This is no Zstandard frame."), {}},
    };
    const Pack::Content sound = game.content;
    for (const auto& [module, asset, error, heard, cause] : cases) {
        SCOPED_TRACE(error);
        game.content = sound;
        asset ? game.content.Set(AssetKeyOf(module), *asset) : game.content.Remove(AssetKeyOf(module));
        game.Package();
        ExpectError(error);
        if (!cause.empty()) ExpectError(cause);
        EXPECT_FALSE(Start());
        ShutDown();
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(HotCodeTest, CodeIsCompressedBeforeItIsEncryptedAndAssetsPublishedUncompressedStillLoad) {
    const Core::Bytes main = Core::ReadFile(Built("TestMain1"));
    const Core::Bytes packed = Host::CodeRuntime::PackCode(main);
    EXPECT_TRUE(Core::AsText(packed).starts_with("VELKOZC1"));
    EXPECT_LT(packed.size(), main.size() / 3);
    EXPECT_EQ(Host::CodeRuntime::UnpackCode(packed), main);

    // As the packer wrote them before it compressed: each module and metadata encrypted as it is.
    const std::pair<std::string_view, std::string_view> modules[] = {
        {"Zavuzizu2", "TestHub"}, {"ZarUriDevaza", "TestBattle"}, {"HotFix", "TestMain1"}};
    for (const auto& [module, built] : modules) {
        game.content.Set(AssetKeyOf(module), game.keys.Encrypt(Core::ReadFile(Built(built))));
    }
    for (const std::string_view module : Host::CodeRuntime::LibraryModules) {
        game.content.Set(AssetKeyOf(module), game.keys.Encrypt(Core::AsBytes(Core::Json::Serialize(
                                                 Host::ModuleMetadata{std::string(module), InterfaceVersion}))));
    }
    game.Package();
    ASSERT_TRUE(Start());
    EXPECT_THAT(Heard(), ElementsAre("hub", "battle", "edition 1 start 1"));
}

TEST_F(HotCodeTest, TheInterfaceVersionIsTheOneSymbolThatAModuleLeavesToTheLibrary) {
    const Core::Bytes main = Core::ReadFile(Built("TestMain1"));
    using namespace std::string_view_literals;
    const Core::Bytes mentions = Core::ToBytes(
        "\x7F"
        "ELF\0velko_interface_1\0"sv);
    const struct {
        Core::Bytes image;
        std::optional<int32_t> version;
    } cases[] = {
        {main, Host::CodeRuntime::InterfaceVersion},
        {Core::ReadFile(Built("TestOutdated")), InterfaceVersion - 1},
        {mentions, std::nullopt},
        {Core::Bytes(main.begin(), main.begin() + 64), std::nullopt},
        {Core::Bytes(main.begin(), main.end() - 4096), std::nullopt},  // The section headers come last.
    };
    for (const auto& [image, version] : cases) EXPECT_EQ(Host::CodeRuntime::InterfaceVersionOf(image), version);
}

TEST_F(HotCodeTest, MetadataOfAnotherInterfaceStopsTheLoadingAndOtherMisfitsAreOnlyLogged) {
    const auto set = [&](std::string_view module, std::string_view text) {
        game.content.Set(AssetKeyOf(module), game.keys.Encrypt(Core::AsBytes(text)));
    };
    set("VelkoToolLib", R"({"module": "Other"})");
    set("simulation.core", "?");
    game.Package();
    EXPECT_TRUE(Start());
    for (const char* line : {"ret:UnknownModule", "ret:BadImage"}) EXPECT_EQ(Logged(line).size(), 1U) << line;
    ShutDown();

    set("Framework", R"({"module": "Framework", "interfaceVersion": )" + std::to_string(InterfaceVersion - 1) + "}");
    game.Package();
    ExpectError(Core::Format("Framework.dll was built for another interface than {0}.", InterfaceVersion));
    EXPECT_FALSE(Start());
    EXPECT_EQ(Logged("RegisterModuleMetadata:Framework.dll. mode:SuperSet ret:InterfaceMismatch").size(), 1U);
    EXPECT_THAT(Heard(), ElementsAre("hub", "battle", "edition 1 start 1", "shut down"));
}

TEST_F(HotCodeTest, ATeardownInAnyFrameOfTheLoadingEndsIt) {
    game.Package();
    for (int frames = 0;; ++frames) {
        const auto loading = GameApp::RunTime->Load();
        RunFrames(frames);
        if (loading.IsDone()) break;
        ShutDown();
        RunFrames(10);
        EXPECT_TRUE(loading.IsDone());
        EXPECT_THAT(Logged("start"), IsEmpty()) << frames;
    }
}

TEST_F(HotCodeTest, AnEntryThatFailsOrShutsDownInItsStartNeverRuns) {
    game.Package();
    Host::Settings::Set("test.onStart", "throw");
    EXPECT_THAT(FailureOf([&] { return Start(); }), HasSubstr("broken start"));
    GameApp::RunTime->OnApplicationFocus(true);
    ShutDown();
    EXPECT_THAT(Heard(), ElementsAre("hub", "battle", "edition 1 start 1", "shut down"));

    Host::Settings::Set("test.onStart", "shut down");
    EXPECT_FALSE(Start());
    EXPECT_EQ(game.LiveLoads(), 0);
    EXPECT_THAT(Heard(), ElementsAre("edition 1 start 2", "shut down"));
}

TEST_F(HotCodeTest, AnEntryWithoutItsStartIsNamedWithTheMethodsThatItHas) {
    SetModule("HotFix", "TestMisspelt");
    game.Package();
    ExpectError(R"("HotFix.Main" describes no method "OnStarUp"; it describes "OnStartUp", "OnShutDown")");
    static_cast<void>(Start());
    EXPECT_THAT(Heard(), ElementsAre("hub", "battle"));
}

}  // namespace
}  // namespace Framework
