/*
 * Runs the settings check on a set of settings that passes, then spoils, misspells or adds some
 * and compares the failure text and the logged warnings. The fixture's constructor supplies the
 * passing set, and FailureOfCheck turns the thrown error into text that the tests can match. A
 * missing or malformed value makes the check throw, while a name that nothing reads, which
 * FindStranger looks up, brings at most a warning. The last test holds the known names against the
 * sources and the publishing document, so a setting added in one of these places alone fails
 * there.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/system/DeclaredSetting.h"
#include "player/SettingsCheck.h"

#include "support/HostTest.h"

namespace Player {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// A deployment that boots: the packaged build configuration asks for release servers and content.
class SettingsCheckTest : public HostTest {
protected:
    // GoogleTest builds the fixture anew for each test, so these names hold passing values again
    // whatever an earlier test put in them. The lengths matter: the key has 32 characters, the
    // vector 16 and the public key 64 digits, in both cases of letters. The chat address is set
    // but empty, which the check accepts.
    SettingsCheckTest() {
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"content.publicKey", "0123456789abcdef0123456789ABCDEF0123456789abcdef0123456789abcdef"},
                 {"code.key", "abcdefghijklmnopqrstuvwxyz012345"},
                 {"code.iv", "abcdefghijklmnop"},
                 {"save.password", "secret"},
                 {"cdn.release", "https://127.0.0.1/"},
                 {"server.release.accountUrl", "https://127.0.0.1/account"},
                 {"server.release.mailUrl", "https://127.0.0.1/mail"},
                 {"server.release.chatHost", "127.0.0.1"},
                 {"server.release.chatUrl", ""}}) {
            Host::Settings::Set(name, value);
        }
    }

    // Gives the message of the refusal, or an empty text when the check returned without throwing.
    // An exception of another type is not caught here and fails the test.
    static std::string FailureOfCheck() {
        try {
            CheckSettings();
        } catch (const Host::SettingError& failure) {
            return failure.what();
        }
        return {};
    }
};

TEST_F(SettingsCheckTest, EveryMissingOrMalformedSettingIsNamedInOneRun) {
    // The untouched fixture has to pass first, or the count of five below could include a fault of
    // its own.
    EXPECT_EQ(FailureOfCheck(), "");

    // This text has 44 characters, so the check for 32 refuses it.
    Host::Settings::Set("code.key", "c2VjcmV0IGtleSBvZiAzMiBieXRlcyEhISEhISEhISE=");  // Base64, where a text belongs
    Host::Settings::Set("code.iv", "short");
    // The length of 64 is right here; it is the letter g, which is no hexadecimal digit, that gets
    // this refused.
    Host::Settings::Set("content.publicKey", std::string(64, 'g'));
    // An empty Value takes the setting away, so the failure says "is missing" and not "must be".
    Host::Settings::Set("server.release.mailUrl", Core::Value());
    Host::Settings::Set("net.reachability", "wifi");
    const std::string failure = FailureOfCheck();
    EXPECT_THAT(failure,
                AllOf(StartsWith("5 settings will not do:\n  "), HasSubstr("\"code.key\" must be a text of 32"),
                      HasSubstr("\"code.iv\" must be a text of 16"),
                      HasSubstr("\"content.publicKey\" must be 64 hexadecimal digits"),
                      HasSubstr("\"server.release.mailUrl\" is missing"), HasSubstr("net.reachability")));
    EXPECT_THAT(failure, testing::Not(HasSubstr("short")));  // A value is never shown.

    // Four of the five are mended and the mail address stays away. A single failure is told as a
    // plain sentence, without the count and the list, which is why the whole text can be compared.
    Host::Settings::Set("code.iv", "abcdefghijklmnop");
    Host::Settings::Set("code.key", "abcdefghijklmnopqrstuvwxyz012345");
    Host::Settings::Set("content.publicKey", std::string(64, 'a'));
    Host::Settings::Set("net.reachability", "lan");
    EXPECT_EQ(FailureOfCheck(), "The setting \"server.release.mailUrl\" is missing.");
}

TEST_F(SettingsCheckTest, ASettingThatNothingReadsIsNamedWithTheNearestThatIs) {
    // Each row is a name that nothing reads, the known name expected as its nearest, and whether
    // the name looks like a slip for one. "tls.cafile" differs from "tls.caFile" by one capital
    // alone, so names are compared with regard to case.
    const struct {
        const char* name;
        const char* nearest;
        bool seemsMeant;
    } cases[] = {
        {"net.stalSeconds", "net.stallSeconds", true},
        {"server.relase.gameUrl", "server.release.gameUrl", true},
        {"manfest.CHANNEL_ID", "manifest.CHANNEL_ID", true},
        {"ads.debug.slott.H", "ads.debug.slot.H", true},
        {"tls.cafile", "tls.caFile", true},
        {"audio.volume", "audio.driver", true},  // Of the framework's family, however far.
        {"mygame.apiUrl", "", false},            // The game's own.
    };
    for (const auto& [name, nearest, seemsMeant] : cases) {
        const auto stranger = FindStranger(name);
        // The result is dereferenced in the next lines, so an empty one has to end the test here.
        ASSERT_TRUE(stranger) << name;
        EXPECT_EQ(stranger->seemsMeant, seemsMeant) << name;
        // For a name that is not taken for a slip, the nearest is left unchecked, and the empty
        // text in its row expects nothing.
        if (seemsMeant) EXPECT_EQ(stranger->nearest, nearest) << name;
    }
    for (const char* read :
         {"build.Version", "manifest.CHANNEL_ID", "server.preRelease.gameUrl", "ads.production.slot.H"})
        EXPECT_FALSE(FindStranger(read)) << read;
    // A server setting is known by its group and its key together: gameUrl is read for preRelease,
    // as the list above shows, but mailUrl is not.
    EXPECT_TRUE(FindStranger("server.preRelease.mailUrl"));  // Pre-release takes it from release.

    Host::Settings::Set("net.stalSeconds", 5);
    Host::Settings::Set("mygame.apiUrl", "https://127.0.0.1/");
    EXPECT_EQ(FailureOfCheck(), "");
    // Two unread names are set, and one line is logged: "mygame.apiUrl" passes without a warning,
    // since it does not seem to be meant for a known setting.
    EXPECT_EQ(Logged("is read by nothing").size(), 1U);
    EXPECT_EQ(Logged("The setting \"net.stalSeconds\" is read by nothing. The nearest that is read is "
                     "\"net.stallSeconds\".")
                  .size(),
              1U);
}

TEST_F(SettingsCheckTest, EachValueIsCheckedAgainstItsFormAndAGamesOwnAreDeclared) {
    // The check finds the declarations in boot/Settings.json below the folder that "app.resources"
    // names. An object with "whole" gives the lowest and highest number allowed, and a list gives
    // the words allowed.
    const TemporaryFolder game;
    game.Write("boot/Settings.json", R"({"mygame.lives": {"whole": [1, 9]}, "mygame.mode": ["easy", "hard"]})");
    // This file exists, so of the two paths that "ui.fonts" joins with a colon only the second is
    // missing. One missing file is enough to refuse the setting.
    const Core::Path fonts = folder.Write("font.ttf", "");
    // Of these twelve, eight are refused, two are right ("app.resources" and "mygame.mode") and
    // two are misspelt names that cause warnings. The value 1e19 is larger than a 64-bit signed
    // integer can hold, so the range must be judged without converting the number to one first.
    // The 12 lives break the game's own range of 1 to 9.
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, Core::Value>>{{"app.resources", game.Path().string()},
                                                                    {"ui.fonts", fonts.string() + ":fonts/missing.ttf"},
                                                                    {"tls.caFile", (folder / "roots.pem").string()},
                                                                    {"screen.insetTop", "lots"},
                                                                    {"screen.insetBottom", -4},
                                                                    {"device.language", "Klingon"},
                                                                    {"net.lowestBytesPerSecond", 1e19},
                                                                    {"permission.camera", "maybe"},
                                                                    {"mygame.lives", 12},
                                                                    {"mygame.mode", "easy"},
                                                                    {"mygame.mdoe", "hard"},
                                                                    {"build.Versoin", "2.0.0"}}) {
        Host::Settings::Set(name, value);
    }
    const std::string failure = FailureOfCheck();
    EXPECT_THAT(failure, StartsWith("8 settings will not do:\n  "));
    for (const char* named :
         {"\"ui.fonts\" must be files that exist", "\"tls.caFile\" must be a file that exists",
          "\"screen.insetTop\" must be a number from 0 to 100000", "\"screen.insetBottom\" must be a number from 0",
          "\"device.language\" must be a language",
          "\"net.lowestBytesPerSecond\" must be a whole number from 0 to 1099511627776",
          "\"permission.camera\" must be one of granted", "\"mygame.lives\" must be a whole number from 1 to 9"})
        EXPECT_THAT(failure, HasSubstr(named));
    EXPECT_THAT(failure, testing::Not(HasSubstr("Klingon")));

    // Taking these settings away is enough to mend them: unlike the mail address in the first
    // test, they may be absent.
    for (const char* mended : {"ui.fonts", "tls.caFile", "screen.insetTop", "screen.insetBottom", "device.language",
                               "net.lowestBytesPerSecond", "permission.camera", "mygame.lives"})
        Host::Settings::Set(mended, Core::Value());
    EXPECT_EQ(FailureOfCheck(), "");
    // Each run warns, the refused one too.
    EXPECT_THAT(Logged("\"build.Versoin\" is read by nothing. The nearest that is read is \"build.Version\"."),
                testing::SizeIs(2));
    EXPECT_THAT(Logged("\"mygame.mdoe\" is read by nothing. The nearest that is read is \"mygame.mode\"."),
                testing::SizeIs(2));
    // Two misspelt names in two runs make four lines, so the names that the game declares,
    // "mygame.lives" and "mygame.mode", add none. Declaring them also gives "mygame.mdoe"
    // something to resemble.
    EXPECT_THAT(Logged("is read by nothing"), testing::SizeIs(4));
}

TEST_F(SettingsCheckTest, ASettingGivenTwiceAndDeclarationsOneFolderTooDeepAreWarnedOf) {
    // The object holds the same key twice. Loading accepts it, keeps the later value and logs one
    // warning.
    Host::Settings::Load(folder.Write("settings.json", R"({"app.version": "1.0.0", "app.version": "2.0.0"})"));
    EXPECT_EQ(Host::Settings::Get("app.version"), "2.0.0");
    EXPECT_THAT(Logged("the setting \"app.version\" is given more than once; the last counts."), testing::SizeIs(1));

    const TemporaryFolder game;
    // The file lies one folder too deep, since "app.resources" is set to the folder above
    // Resources. Its range of 1 to 9 is therefore not applied, and the 12 lives below pass with a
    // warning about the place of the file.
    game.Write("Resources/boot/Settings.json", R"({"mygame.lives": {"whole": [1, 9]}})");
    Host::Settings::Set("app.resources", game.Path().string());
    Host::Settings::Set("mygame.lives", 12);
    EXPECT_EQ(FailureOfCheck(), "");
    EXPECT_THAT(Logged("Resources/boot/Settings.json, which is read only where \"app.resources\" points: "),
                testing::SizeIs(1));
}

TEST_F(SettingsCheckTest, AGamesDeclarationThatCannotBeMeantIsWarnedOf) {
    const TemporaryFolder game;
    // Three declarations go wrong in different ways: a form that is not known, a name that belongs
    // to the framework, and a name declared twice. Each costs a warning and none makes the check
    // fail.
    game.Write("boot/Settings.json", R"({"mygame.lives": "integer", "save.password": "number",
                                          "mygame.mode": ["easy"], "mygame.mode": ["easy", "hard"]})");
    Host::Settings::Set("app.resources", game.Path().string());
    Host::Settings::Set("mygame.lives", "many");
    // The word "hard" stands in the second declaration of the mode alone, so its passing shows
    // that the later one counts.
    Host::Settings::Set("mygame.mode", "hard");
    EXPECT_EQ(FailureOfCheck(),
              "");  // The framework's form of the password holds, and the lives are taken as they are.
    EXPECT_THAT(Logged("the setting \"mygame.lives\" has no form that is known: \"text\""), testing::SizeIs(1));
    EXPECT_THAT(Logged("the setting \"save.password\" is the framework's, and keeps the framework's form."),
                testing::SizeIs(1));
    EXPECT_THAT(Logged("the setting \"mygame.mode\" is declared more than once."), testing::SizeIs(1));
}

/// A declared default as the documents write it: a text in backquotes, or "none" when empty, and a number of bytes in
/// MiB where it is whole.
std::string Documented(std::string_view fallback) {
    // The declared default is JSON text, so a default that is a text carries its own quotes and
    // can be told from a number after parsing.
    const Core::Value value = Core::Json::Parse(fallback);
    if (const auto* text = value.TryAs<std::string>()) return text->empty() ? "none" : "`" + *text + "`";
    constexpr int64_t MiB = int64_t{1} << 20;
    const auto number = value.To<int64_t>();
    // For example, 8388608 is 8 times 1048576 with nothing left over and becomes "8 MiB", while
    // 1572864 leaves 524288 and is written as it stands. That second way writes the parsed value,
    // not the converted integer.
    return number >= MiB && number % MiB == 0 ? Core::Format("{0} MiB", number / MiB) : Core::Json::Write(value);
}

/// The settings that the player knows are those that the code reads by name, and those that the documents list.
TEST_F(SettingsCheckTest, WhatIsKnownIsWhatIsReadAndDocumented) {
    Host::Settings::Set("app.resources",
                        (SourceFolder() / "sample/resources").string());  // The sample declares its own.
    // Group 3 is the setting's name. Only a literal directly after the bracket is found, and only
    // one made of letters and dots: "manifest.CHANNEL_ID" has an underscore, so the scan passes
    // over it, as it does over names put together at run time.
    const std::regex reading(R"re(Settings::(Get|GetOr|GetDeclared|GetSecret|Find|Has)(<[^>]*>)?\("([a-zA-Z.]+)")re");
    int literals = 0;
    for (const char* folder : {"src", "sample"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream source(entry.path());
            // The match iterators point into this string, so it has to be a variable that outlives
            // the loop below.
            const std::string text{std::istreambuf_iterator<char>(source), {}};
            for (auto match = std::sregex_iterator(text.begin(), text.end(), reading); match != std::sregex_iterator();
                 ++match, ++literals) {
                EXPECT_FALSE(FindStranger((*match)[3].str())) << (*match)[3] << " is read by " << entry.path();
            }
        }
    }
    // Without this floor, a pattern that matches nothing would let the scan pass without having
    // compared a single name.
    EXPECT_GT(literals, 30);

    // A row names its settings in its first cell, and gives their defaults in its last, in the same order or one for
    // all; a default that the host declares must be the one written there.
    std::vector<std::string> documented;
    int defaults = 0;
    std::ifstream document(SourceFolder() / "docs/publishing.md");
    for (std::string line; std::getline(document, line);) {
        if (!line.starts_with("| `")) continue;
        // The bars at the two ends of a row leave a piece before the first cell and one after the
        // last. In "| `a.b` | text | 5 |" the names are thus in piece 1 and the defaults in the
        // last piece but one.
        const std::vector<std::string> cells = Core::Split(line, '|');
        std::vector<std::string> names;
        for (const std::string& quoted : Core::Split(cells.at(1), '`')) {
            // Splitting at backquotes also yields the words between the quoted names. A piece
            // counts as a name if it has a dot and no space.
            if (quoted.find('.') == quoted.npos || quoted.find(' ') != quoted.npos) continue;
            std::vector<std::string> parts = Core::Split(quoted, '.');
            for (std::string& part : parts) {
                // A capital word that fills a whole part of the name stands for any text there:
                // "ads.KIND.slot.CODE" would become "ads.*.slot.*", which fits "ads.debug.slot.H".
                if (part == "KIND" || part == "KEY" || part == "NAME" || part == "CODE" || part == "N") part = "*";
            }
            names.push_back(Core::Join(parts, "."));
        }
        std::vector<std::string> given;
        for (const std::string& part : Core::Split(Core::Trim(cells.at(cells.size() - 2)), ','))
            given.emplace_back(Core::Trim(part));
        for (size_t index = 0; index < names.size(); ++index) {
            const auto declared = std::ranges::find(Host::DeclaredSetting::All(), names[index],
                                                    [](const auto& each) { return std::string(each.name); });
            // An empty fallback means that there is no default to compare. A default that is an
            // empty text is different: its JSON is a pair of quotes, so it is compared, as "none".
            if (declared == Host::DeclaredSetting::All().end() || declared->fallback.empty()) continue;
            // The backquotes around a given default are kept, because Documented writes them too.
            // A row with several defaults but too few for its names makes at() throw, which fails
            // the test.
            EXPECT_EQ(given.size() == 1 ? given[0] : given.at(index), Documented(declared->fallback)) << names[index];
            ++defaults;
        }
        std::ranges::move(names, std::back_inserter(documented));
    }
    // Opening a document that does not exist raises no error here and simply yields no lines. This
    // count reports that, and stops before each known name is listed as undocumented.
    ASSERT_GT(documented.size(), 40U);
    EXPECT_GE(defaults, 15);

    // The comparison runs both ways, so neither side may have a name of its own. The documented
    // name is the pattern in both loops, since it is the one in which the variable parts became
    // stars.
    const auto known = KnownSettings();
    for (const std::string& name : known) {
        EXPECT_TRUE(
            std::ranges::any_of(documented, [&](const auto& pattern) { return Core::MatchesWildcards(name, pattern); }))
            << name << " is read, and not documented";
    }
    for (const std::string& pattern : documented) {
        if (pattern == "content.privateKey") continue;  // Only for velko-pack.
        EXPECT_TRUE(std::ranges::any_of(known, [&](const auto& name) { return Core::MatchesWildcards(name, pattern); }))
            << pattern << " is documented, and not read";
    }
}

}  // namespace
}  // namespace Player
