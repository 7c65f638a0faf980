/*
 * Checks the two local stores and the binary format beneath one of them. EncryptedPrefs is
 * compared with stored ciphertext, and LocalDataManager is made to save, reload, refuse bad values
 * and recover from damaged files or a lost folder. The Nrbf tests read fixture files and streams
 * built by hand, turn the result into a text listing with Draw, and compare that with the expected
 * one. Records such as Hero and Pet are registered so that the reader and writer can find their
 * members by name.
 */
#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "core/text/Unicode.h"
#include "host/system/Application.h"
#include "host/system/Preferences.h"
#include "host/system/Settings.h"
#include "sdk/base/Util/EncryptedPrefs.h"
#include "sdk/base/Util/LocalDataManager.h"
#include "sdk/base/Util/Nrbf.h"

#include "support/HostTest.h"

namespace {

using namespace Velko::Base;
using Core::Slot;
using Core::Value;

class EncryptedPrefsTest : public HostTest {
protected:
    EncryptedPrefsTest() {
        // AES-256 needs a key of 32 bytes, given here as plain text, and CBC an initial block of
        // 16 bytes, given as Base64. The fixed values make the ciphertexts below repeatable.
        Host::Settings::Set("prefs.key", "0123456789abcdefghijklmnopqrstuv");
        Host::Settings::Set("prefs.iv", "AAECAwQFBgcICQoLDA0ODw==");
    }

    // Reads what lies under the hashed name of "k" without going through EncryptedPrefs, so a test
    // sees the ciphertext itself.
    static std::string Stored() { return Host::Preferences::GetString("8ce4b16b22b58894aa86c421e8759df3"); }
};

// The name is from `openssl md5`, and the values from `openssl enc -aes-256-cbc -nopad` over text filled with zeros.
TEST_F(EncryptedPrefsTest, StoresWhatOpensslMakes) {
    EncryptedPrefs::SetInt("k", -42);
    EXPECT_EQ(Stored(), "tfIC0k0BSScabyLkbhU8Aw==");
    // Written as an int and read as a long: the number is stored as text, so the reader's width
    // need not match the writer's.
    EXPECT_EQ(EncryptedPrefs::GetLong("k", 0), -42);
    EncryptedPrefs::SetBool("k", true);
    EXPECT_EQ(Stored(), "KdvQot3UDA/5uQyLEr34Mg==");
    EXPECT_TRUE(EncryptedPrefs::GetBool("k", false));
    EncryptedPrefs::SetFloat("k", 0.1234567891F);
    EXPECT_EQ(Stored(), "E5GQFAeKRJHMfXJJAVXfIw==");
    // A float keeps seven significant digits: 0.1234567891 comes back as 0.1234568.
    EXPECT_EQ(EncryptedPrefs::GetFloat("k", 0), 0.1234568F);
    EncryptedPrefs::SetFloat("k", 123456789.0F);
    EXPECT_EQ(Stored(), "1pcUSJZq3g2HjBLn4Jv4bQ==");
    EncryptedPrefs::SetULong("k", UINT64_MAX);
    // The largest value has 20 digits, which is more than one block of 16 bytes, so the ciphertext
    // is 32 bytes, or 44 Base64 characters.
    EXPECT_EQ(Stored(), "1wJFpKR/xcffVDOsp8QbuC0mXBr8ET907hPl4UGNhxM=");
    EXPECT_EQ(EncryptedPrefs::GetULong("k", 0), UINT64_MAX);
    EncryptedPrefs::SetString("k", "sixteen bytes ok");
    // Text that fills a block exactly gets no further block of padding: 24 Base64 characters hold
    // 16 bytes.
    EXPECT_EQ(Stored(), "9Cv0ztzqaGNPrapWWt3f5g==");
    EncryptedPrefs::SetString("k", "金币");
    EXPECT_EQ(Stored(), "66yUE3GDCvbzsitefdOH4g==");
    EXPECT_EQ(EncryptedPrefs::GetString("k", ""), "金币");

    EXPECT_EQ(EncryptedPrefs::MD5Encrypt("金币", 32), "b54cac4dc893d441db567563c8f49a26");
    // The short form is the middle of the long one, without its first eight and last eight digits.
    EXPECT_EQ(EncryptedPrefs::MD5Encrypt("金币", 16), "c893d441db567563");
}

TEST_F(EncryptedPrefsTest, TellsMissingFromUnreadable) {
    // A missing name gives the default back untouched, with none of the rounding that a stored
    // float goes through.
    EXPECT_EQ(EncryptedPrefs::GetFloat("k", 0.123456789F), 0.123456789F);
    EncryptedPrefs::SetString("k", "abc");
    // The name exists but its text is no number, so the answer is 0 and not the default 5.
    EXPECT_EQ(EncryptedPrefs::GetInt("k", 5), 0);
    EncryptedPrefs::SetString("k", "");
    // A stored empty text is a value, so the default must not replace it.
    EXPECT_EQ(EncryptedPrefs::GetString("k", "default"), "");
    Host::Preferences::SetString(EncryptedPrefs::GetHash("k"), "not Base64!");
    EXPECT_THROW(EncryptedPrefs::GetString("k", ""), Core::FormatError);

    // When the loop reaches `prefs.key`, `prefs.iv` is already null from the round before. The
    // failure must still name the key, although both settings are then wrong.
    for (const char* setting : {"prefs.iv", "prefs.key"}) {
        for (const Value& bad : {Value("short"), Value()}) {
            Host::Settings::Set(setting, bad);
            EXPECT_THAT(FailureOf<Host::SettingError>([] { EncryptedPrefs::SetInt("k", 1); }),
                        testing::HasSubstr(setting));
        }
    }
}

enum class Rank : int32_t { Low, High };
VELKO_ENUM(Rank, Low, High)
VELKO_REGISTER(Rank);

// Puts the harder member kinds in one record: an enum, a list, an optional and a pointer to its
// own type. `pupil` lets a test nest one hero in another or close a cycle.
struct Hero {
    std::string name;
    Rank rank = Rank::Low;
    std::vector<int32_t> scores;
    std::optional<double> speed;
    std::shared_ptr<Hero> pupil;
    int32_t level = 0;
};
// Members are written in the order listed here, which the JSON text expected below relies on.
VELKO_RECORD(Hero, name, rank, scores, speed, pupil, level)

struct Pet {
    std::string name;
    // The default is High, not the zero value, so a member left alone can be told from one that
    // was set to 0.
    Rank rank = Rank::High;
};
VELKO_RECORD(Pet, name, rank)

struct Unlisted {};

class LocalDataTest : public HostTest {
protected:
    static constexpr const char* File = "data/files/gamedata.dat";

    // Each plain value is stored under the name of its own type, -5 for example under "int32", so
    // the keys differ and a test can find each value again from its type.
    void Fill() {
        for (const Value& value : plain) data.Set(value.Content().type->Name(), value);
        data.Set("date", date);
        data.Set("guid", guid);
        data.Set("rank", Rank::High);
        data.Set("bytes", Core::Bytes{0, 255});
        data.Set("names", std::vector<std::string>{"a", "b"});
        data.Set("hero", Hero{"Ann", Rank::High, {1, 2}, 1.5, std::make_shared<Hero>(Hero{.name = "Bo"})});
    }

    LocalDataManager& data = LocalDataManager::Instance();
    // Taken once for each fixture, so the value stored and the value compared are the same moment.
    const Core::DateTime date = Core::DateTime::Now();
    const Core::Guid guid = Core::Guid::New();
    const Value::List plain{true,        u'金',
                            int8_t{-1},  uint8_t{2},
                            int16_t{-3}, uint16_t{4},
                            -5,          6U,
                            int64_t{-7}, UINT64_MAX,
                            0.1F,        0.1,
                            "text",      Value::Map{{"list", Value::List{1, nullptr, "x"}}}};
};

TEST_F(LocalDataTest, GivesBackEveryValueWithItsType) {
    EXPECT_FALSE(LocalDataManager::FileExists());
    Fill();
    // Empties the memory but not the file, so everything checked below must come from Load.
    data.Data() = {};
    data.Load();

    for (const Value& value : plain) EXPECT_EQ(data.Get<Value>(value.Content().type->Name()), value);
    EXPECT_EQ(data.Get<Core::DateTime>("date").ToString(), date.ToString());
    EXPECT_EQ(data.Get<Core::Guid>("guid"), guid);
    EXPECT_EQ(data.Get<Rank>("rank"), Rank::High);
    EXPECT_EQ(data.Get<Core::Bytes>("bytes"), (Core::Bytes{0, 255}));
    EXPECT_THAT(data.Get<std::vector<std::string>>("names"), testing::ElementsAre("a", "b"));
    // Omitting nulls drops `speed` and `pupil` from Bo, whose rank of 0 and empty list still
    // appear.
    EXPECT_EQ(
        Core::Json::Serialize(data.Get<Hero>("hero"), Core::Json::Nulls::Omit),
        R"({"name":"Ann","rank":1,"scores":[1,2],"speed":1.5,"pupil":{"name":"Bo","rank":0,"scores":[],"level":0},"level":0})");
    EXPECT_EQ(data.Get("missing", 9), 9);
    // A stored int32 is not widened to int64 on reading, unlike the numbers in EncryptedPrefs. A
    // missing key, in contrast, gives the default.
    EXPECT_THROW(static_cast<void>(data.Get<int64_t>("int32")), Core::InvalidCastError);
    EXPECT_THAT(Logged("fail!"), testing::IsEmpty());
}

TEST_F(LocalDataTest, WritesThePublishedFormat) {
    data.Set("n", 7);
    // Writes the length as a single byte, which suits names shorter than 128 bytes.
    // "Velko.Base.GameLocalData" has 24, so it starts with 18 in hex.
    const auto text = [](std::string_view name) {
        return Core::ToText(name.size(), "X2") + Core::ToHex(Core::AsBytes(name));
    };
    // One record to a line, joined by ids: the root 2 refers to the map 3, that to the array 4,
    // and that to the entry 5, which holds the key "n" and the number 7. Ids are written as four
    // bytes, lowest first.
    const std::vector<std::string> records{
        "0002000000ffffffff0100000000000000",
        "0c01000000" + text("Velko"),
        "0502000000" + text("Velko.Base.GameLocalData") + "01000000" + text("data") + "0201000000" + "0903000000",
        "0503000000" + text("Velko.Map") + "01000000" + text("entries") + "0201000000" + "0904000000",
        "1004000000010000000905000000",
        "0505000000" + text("Velko.MapEntry") + "02000000" + text("key") + text("value") + "020201000000",
        "0606000000" + text("n") + "080807000000",
        "0b"};
    EXPECT_EQ(Core::ToHex(Core::AsBytes(folder.Read(File))), Core::ToLower(Core::Join(records, "")));
}

TEST_F(LocalDataTest, SurvivesEveryCutAndEveryChangedByte) {
    Fill();
    const std::string whole = folder.Read(File);
    const auto load = [this](const std::string& content) {
        std::filesystem::remove(folder / File);  // Writing over a file waits for the disk on some file systems.
        folder.Write(File, content);
        data.Load();
    };
    // Each shorter length, the empty file included, must fail exactly once, so the failures equal
    // the file's size. A failed load leaves the values in memory as they were, which is why "hero"
    // is still there.
    for (size_t length = 0; length < whole.size(); ++length) load(whole.substr(0, length));
    EXPECT_EQ(Logged("### GameLocalData fail!").size(), whole.size());
    EXPECT_TRUE(data.HasKey("hero"));

    for (size_t position = 0; position < whole.size(); ++position) {
        // Flips the lowest bit, one bit of the upper half, and then all eight.
        for (const int flipped : {1, 16, 255}) {
            std::string changed = whole;
            changed[position] = static_cast<char>(changed[position] ^ flipped);
            load(changed);
        }
    }
    // A changed byte inside a text or number can still make a valid file, so there is no exact
    // count. For a file of 100 bytes the cuts gave 100 failures, and more than 100 of the 300
    // changes must add theirs.
    EXPECT_GT(Logged("### GameLocalData fail!").size(), whole.size() * 2);
}

TEST_F(LocalDataTest, SetsAnUnreadableFileAsideAndRefusesWhatWouldSpoilTheNext) {
    folder.Write(File, "damaged");
    data.Load();
    data.Set("kept", 1);

    // A hero that is its own pupil could never be written to an end, so Set must refuse it.
    const auto circle = std::make_shared<Hero>();
    circle->pupil = circle;
    data.Set("circle", circle);
    data.Set("unlisted", Unlisted());
    data.Set("object", Host::SceneObject::Create("Object"));
    // Breaks the cycle, as two shared pointers that hold each other would never free the hero.
    circle->pupil = nullptr;
    EXPECT_EQ(Logged("### SaveHistory fail!").size(), 3U);

    // Saving again succeeds because none of the three refused values stayed in the data. One left
    // behind would make this save fail too.
    data.Set("later", 2);
    data.Load();
    EXPECT_THAT(data.Data().data.Keys(), testing::ElementsAre("kept", "later"));
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data/files"))
        contents.push_back(folder.Read(entry));
    // Two files remain: the unreadable one under another name with its content intact, and the new
    // one. Directory order is not fixed, so the comparison ignores it.
    EXPECT_THAT(contents, testing::UnorderedElementsAre("damaged", folder.Read(File)));
}

TEST_F(LocalDataTest, RefusesAStreamThatIsTooDeep) {
    std::string stream = "0001000000ffffffff0100000000000000";
    // Each array has one element, a reference to the next id, which makes 199 levels. Two hex
    // digits are enough because the largest id is 200. No record defines that id, yet the failure
    // reported must be the depth.
    for (int id = 1; id < 200; ++id) stream += Core::Format("10{0:X2}0000000100000009{1:X2}000000", id, id + 1);
    EXPECT_THAT(FailureOf([&] { return Nrbf::Read(Core::FromHex(stream + "0b")); }), testing::HasSubstr("too deeply"));
}

// The listing that tools/nrbf/GameData.cs prints: each value with its .NET type, floats by their bits.

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char16_t unit : Core::ToUtf16(text)) {
        if (unit == '"' || unit == '\\')
            quoted += {'\\', static_cast<char>(unit)};
        else if (unit < 0x20 || unit > 0x7E)
            quoted += Core::Format("\\u{0:X4}", static_cast<int32_t>(unit));
        else
            quoted += static_cast<char>(unit);
    }
    return quoted + '"';
}

// Floats are drawn by their bits, so 1.0F gives Single 0x3F800000 and two values that would print
// alike still differ. The last branch takes the integers that no earlier branch has claimed.
template <class T>
std::string DrawScalar(const T& scalar) {
    if constexpr (std::is_same_v<T, std::string>)
        return "String " + Quote(scalar);
    else if constexpr (std::is_same_v<T, bool>)
        return scalar ? "Boolean True" : "Boolean False";
    else if constexpr (std::is_same_v<T, char16_t>)
        return Core::Format("Char {0:X4}", static_cast<int32_t>(scalar));
    else if constexpr (std::is_same_v<T, float>)
        return Core::Format("Single 0x{0:X8}", std::bit_cast<uint32_t>(scalar));
    else if constexpr (std::is_same_v<T, double>)
        return Core::Format("Double 0x{0:X16}", std::bit_cast<uint64_t>(scalar));
    else {
        constexpr const char* names[] = {"SByte", "Byte", "Int16", "UInt16", "Int32", "UInt32", "Int64", "UInt64"};
        // The index is the distance from Int8, so `names` must follow the order of TypeKind. Int32
        // is four places on and gives "Int32".
        const auto kind = static_cast<size_t>(Core::TypeOf<T>().Kind()) - static_cast<size_t>(Core::TypeKind::Int8);
        return Core::Format("{0} {1}", names[kind], scalar);
    }
}

// The order of the tests matters: wrappers and special types are dealt with before the switch on
// the kind. Values and pointers are followed to what they hold, so the input must not contain a
// cycle.
std::string Draw(Slot value) {
    if (!value) return "null";
    std::string drawn;
    if (Core::VisitScalar(value, [&](const auto& scalar) { drawn = DrawScalar(scalar); })) return drawn;
    const Core::Type& type = *value.type;
    const Core::TypeOperations& operations = type.Operations();
    if (const auto* any = value.As<Value>()) return Draw(any->Content());
    if (operations.target) return Draw(operations.target(value.address));
    if (const auto* date = value.As<Core::DateTime>()) {
        constexpr const char* kinds[] = {"Unspecified", "Utc", "Local"};
        return Core::Format("DateTime {0} {1}", date->Ticks(), kinds[static_cast<size_t>(date->Kind())]);
    }
    // Must come before the switch, so that bytes print as one hex text, {0, 255} as "Bytes 00FF",
    // and not element by element.
    if (const auto* bytes = value.As<Core::Bytes>()) return "Bytes " + Core::ToUpper(Core::ToHex(*bytes));
    // Takes types that carry a number under a name of their own, so Rank::High is drawn as "Rank
    // 1".
    if (operations.number) return Core::Format("{0} {1}", type.FullName(), operations.number(value.address));
    std::vector<std::string> parts;
    switch (type.Kind()) {
        case Core::TypeKind::List:
            for (size_t i = 0; i < operations.size(value.address); ++i) {
                parts.push_back(Draw({&type.Element(), operations.item(value.address, i)}));
            }
            return "[" + Core::Join(parts, ", ") + "]";
        case Core::TypeKind::Map:
            operations.forEachEntry(value.address, [&](Slot key, Slot item) {
                parts.push_back(Quote(Value::CopyOf(key).ToString()) + ": " + Draw(item));
            });
            return "{" + Core::Join(parts, ", ") + "}";
        default:
            // What is left is treated as a record, drawn with its full type name and its members
            // in registered order.
            for (const Core::Member& member : type.Members()) {
                parts.push_back(member.Name() + ": " + Draw(member.In(value)));
            }
            return type.FullName() + " {" + Core::Join(parts, ", ") + "}";
    }
}

std::string Listing(const GameLocalData& root) {
    std::string listing;
    for (const auto& [key, value] : root.data) listing += Quote(key) + " = " + Draw(Slot::Of(value)) + "\n";
    return listing;
}

class NrbfTest : public HostTest {
protected:
    static Core::Path Fixtures() { return SourceFolder() / "tests/sdk/gamedata"; }

    /// Those that it reads; "refused-*.dat" it does not.
    static std::vector<std::string> Forms() {
        std::vector<std::string> forms;
        for (const auto& entry : std::filesystem::directory_iterator(Fixtures())) {
            const std::string form = entry.path().stem();
            if (entry.path().extension() == ".dat" && !form.starts_with("refused-")) forms.push_back(form);
        }
        // A directory is listed in no fixed order. Sorting keeps the order of the log lines and of
        // the file arguments the same on every machine.
        std::ranges::sort(forms);
        return forms;
    }

    /// A null for a member that cannot be null leaves it as it was made.
    static std::string Listed(const std::string& form) {
        const std::string listing(Core::AsText(Core::ReadFile(Fixtures() / (form + ".txt"))));
        // The listing beside this file says null, while the record read here keeps its default,
        // the High of Pet, which is 1.
        return form == "null-enum" ? Core::Replace(listing, "rank: null", "rank: Rank 1") : listing;
    }

    static GameLocalData Read(Core::ByteView stream) { return Nrbf::Read(stream).As<GameLocalData>(); }
};

// The files were written by Mono's binary formatter: tools/nrbf/make-fixtures writes them again.
TEST_F(NrbfTest, ReadsWhatDotNetWrites) {
    const std::vector<std::string> forms = Forms();
    // Guards the loop: if the fixtures were missing or renamed, it would check fewer files and
    // still pass.
    EXPECT_EQ(forms.size(), 18U);
    for (const std::string& form : forms) {
        SCOPED_TRACE(form);
        EXPECT_EQ(Listing(Read(Core::ReadFile(Fixtures() / (form + ".dat")))), Listed(form));
    }
    // Two fixtures carry bytes after the end record. They load all the same, and the leftover is
    // logged.
    EXPECT_THAT(Logged("follow the end"),
                testing::ElementsAre(testing::HasSubstr(": 4 bytes"), testing::ContainsRegex(": [0-9]+ bytes")));
}

// What it reads of each of those files, it writes so that Mono reads the same. Those bytes are kept beside each file
// (FORM.written), and every build must write them byte for byte: so the Arm build, beside which no Mono runs, writes
// what Mono has read. VELKO_WRITE_FIXTURES=1 writes them again.
TEST_F(NrbfTest, WritesWhatDotNetReads) {
    const bool renew = std::getenv("VELKO_WRITE_FIXTURES") != nullptr;
    std::string files;
    std::string expected;
    for (const std::string& form : Forms()) {
        SCOPED_TRACE(form);
        const GameLocalData read = Read(Core::ReadFile(Fixtures() / (form + ".dat")));
        const Core::Bytes written = Nrbf::Write(Slot::Of(read));
        // When renewing, the file is replaced just before it is compared, so the comparison below
        // cannot fail in that run. The check by Mono further down is then the one that counts.
        if (renew) Core::ReplaceFile(Fixtures() / (form + ".written"), written);
        EXPECT_EQ(Core::ToHex(written), Core::ToHex(Core::ReadFile(Fixtures() / (form + ".written"))));
        files += " " + form + ".dat";
        folder.Write(form + ".dat", Core::AsText(written));
        // Grows in step with `files`, because the program prints the listings in the order of its
        // arguments, each under a line with the file's name.
        expected += "# " + form + ".dat\n" + Listed(form);
    }
    if (std::system("command -v mcs >/dev/null && command -v mono >/dev/null") != 0) {
#if defined(__aarch64__)
        return;  // Mono has read these bytes beside the x86-64 build.
#else
        FAIL() << "This test needs Mono's mcs and mono (packages.txt lists them).";
#endif
    }
    // Each step runs only if the one before it succeeded. Compiler output and errors go to "log",
    // apart from the listing in "out", so a warning cannot spoil the comparison.
    const std::string command =
        Core::Format("cd '{0}' && mcs -out:Velko.exe '{1}' >log 2>&1 && mono Velko.exe read{2} >out 2>>log",
                     folder.Path(), (SourceFolder() / "tools/nrbf/GameData.cs").string(), files);
    // Stops the test here and shows the log, since "out" means nothing if a step failed.
    ASSERT_EQ(std::system(command.c_str()), 0) << folder.Read("log");
    EXPECT_EQ(folder.Read("out"), expected);
}

// Streams that the published format allows and Mono does not write, built by hand.

std::string I32(int32_t number) {
    // Copies the number as it lies in memory, so it gives the order the format wants on a
    // little-endian machine: 2 becomes 02000000.
    return Core::ToHex(Core::AsBytes(std::string_view(reinterpret_cast<const char*>(&number), 4)));
}

// The length takes one byte, so the text must be shorter than 128 bytes.
std::string Text(std::string_view text) {
    return Core::Format("{0:X2}", text.size()) + Core::ToHex(Core::AsBytes(text));
}

/// A class record without types, of the library 2.
std::string Untyped(int32_t id, std::string_view name, const std::vector<std::string_view>& members) {
    // The record refers to the library by id, so a stream must define library 2 before it, as
    // OneEntry does.
    std::string record = "03" + I32(id) + Text(name) + I32(static_cast<int32_t>(members.size()));
    for (const std::string_view member : members) record += Text(member);
    return record + I32(2);
}

/// A stream whose root is 1 and whose one entry has the key "k" and the value given, with the records given before.
Core::Bytes OneEntry(std::string_view value, std::string_view before = "") {
    // Ids 1 to 6 are taken here, so the cases use 7 and above for their own records. Most parts
    // are nested in place rather than referred to. `before` goes between the header and the
    // library, which lets a case define an object ahead of its use.
    return Core::FromHex(std::string("0001000000FFFFFFFF0100000000000000") + std::string(before) + "0C" + I32(2) +
                         Text("Velko") + Untyped(1, "Velko.Base.GameLocalData", {"data"}) +
                         Untyped(3, "Velko.Map", {"entries"}) + "10" + I32(4) + I32(1) +
                         Untyped(5, "Velko.MapEntry", {"key", "value"}) + "06" + I32(6) + Text("k") +
                         std::string(value) + "0B");
}

TEST_F(NrbfTest, ReadsWhatThePublishedFormatAllows) {
    // Each case gives the bytes of one value, what to put before it, and its listing. In the case
    // of Pet, a run of two nulls covers both members, so `name` stays empty and `rank` stays High,
    // drawn as 1. The enumerator of an unknown enum has no type to go to, so its 3 is kept as an
    // Int64.
    const struct {
        std::string_view form;
        std::string value;
        std::string before;
        std::string_view listed;
    } cases[] = {
        {"a text at the top, referred to later", "09" + I32(9), "06" + I32(9) + Text("early"), "String \"early\""},
        {"a value that is its key", "09" + I32(6), "", "String \"k\""},
        {"ill-formed UTF-8, as a peer reads it", "06" + I32(9) + Text("a\xC3"), "", "String \"a\\uFFFD\""},
        {"a library before a class in place, and a null run over members",
         "0C" + I32(7) + Text("Other") + Untyped(8, "Pet", {"name", "rank"}) + "0E" + I32(2), "",
         "Pet {name: String \"\", rank: Rank 1}"},
        {"an array with a lower bound of 0", "07" + I32(9) + "03" + I32(1) + I32(2) + I32(0) + "0008" + I32(1) + I32(2),
         "", "[Int32 1, Int32 2]"},
        {"an enumerator that no module lists", Untyped(9, "Gone.Colour", {"value__"}) + "0808" + I32(3), "", "Int64 3"},
        {"a jagged array", "07" + I32(9) + "01" + I32(1) + I32(1) + "07" + "08" + "09" + I32(10),
         "0F" + I32(10) + I32(1) + "08" + I32(3), "[[Int32 3]]"},
    };
    for (const auto& [form, value, before, listed] : cases) {
        SCOPED_TRACE(form);
        EXPECT_EQ(Listing(Read(OneEntry(value, before))), "\"k\" = " + std::string(listed) + "\n");
    }
}

TEST_F(NrbfTest, NamesWhatItDoesNotStore) {
    std::string doubling;
    // Every array refers twice to the next, so 40 levels would unfold to 2 to the power of 40
    // copies of the last one, from records of less than 800 bytes.
    for (int32_t id = 20; id < 60; ++id) doubling += "10" + I32(id) + I32(2) + "09" + I32(id + 1) + "09" + I32(id + 1);
    doubling += "10" + I32(60) + I32(0);
    // These streams hold things the reader does not take, and each must fail with its own message.
    // In the long run of nulls, five bytes stand for 2147483647 values, so the length of the
    // stream says little about the memory it would need.
    const struct {
        std::string_view form;
        Core::Bytes stream;
        std::string_view message;
    } cases[] = {
        {"two dimensions", OneEntry("07" + I32(9) + "02" + I32(2) + I32(1) + I32(1) + "0008" + I32(5)),
         "holds an array of 2 dimensions"},
        {"a lower bound", OneEntry("07" + I32(9) + "03" + I32(1) + I32(1) + I32(5) + "0008" + I32(1)),
         "holds an array that does not start at 0"},
        {"a class of no module", OneEntry(Untyped(9, "System.Collections.Hashtable", {})),
         "holds a System.Collections.Hashtable, which no loaded module lists"},
        {"a cycle", OneEntry(Untyped(9, "Hero", {"pupil"}) + "09" + I32(9)), "holds an object that holds itself"},
        {"a method call", OneEntry("09" + I32(9), "15" + I32(9)), "holds a remote method call"},
        {"a long run of nulls", OneEntry("10" + I32(9) + I32(INT32_MAX) + "0E" + I32(INT32_MAX)), "far more values"},
        {"a doubling chain", OneEntry("09" + I32(20), doubling), "far more values"},
        {"a Dictionary of .NET", Core::ReadFile(Fixtures() / "refused-dictionary.dat"),
         "holds a System.Collections.Generic.Dictionary`2[[System.String"},
    };
    for (const auto& [form, stream, message] : cases) {
        SCOPED_TRACE(form);
        const std::string failure = FailureOf<Core::SerializationError>([&] { return Nrbf::Read(stream); });
        EXPECT_THAT(failure, testing::HasSubstr(message));
        // The failure must not call the stream damaged, as that would hide the real reason from
        // whoever reads the log.
        EXPECT_THAT(failure, testing::Not(testing::HasSubstr("damaged")));
    }
}

// A peer refuses a whole file for one ill-formed text, so no such value is stored, through either `Set`.
TEST_F(LocalDataTest, RefusesATextThatAPeerCouldNotRead) {
    data.Set("kept", std::string("金"));
    // Half of a surrogate pair is no character on its own and has no UTF-8 form. The texts below
    // fail for another reason, bytes that are not UTF-8, and one of them sits inside a list.
    data.Set("half", u'\xD800');
    data.Set("cut", std::string("a\xE9"));
    data.Set("list", Value::List{"ok", "\xFF"});
    // Goes through the Set of the data object and not the manager's. It must refuse the text as
    // well, which makes the fourth failure.
    data.Data().Set("record", std::string("\xFF"));
    EXPECT_THAT(Logged("### SaveHistory fail!"), testing::SizeIs(4));
    EXPECT_THAT(Logged("not well-formed UTF-8"), testing::SizeIs(3));
    EXPECT_THAT(Logged("half of a UTF-16 pair"), testing::SizeIs(1));
    data.Load();
    EXPECT_THAT(data.Data().data.Keys(), testing::ElementsAre("kept"));
    EXPECT_EQ(data.Get<std::string>("kept"), "金");
}

// A store that cannot be written says so once and then now and then, and its folder is made again once it has gone.
TEST_F(LocalDataTest, AWriteThatKeepsFailingIsLoggedOnceAndAFolderThatWentIsMadeAgain) {
    const Core::Path files = Host::Application::PersistentDataPath();
    std::filesystem::remove_all(files);
    // Puts a plain file where the folder was, so nothing can be created beneath that path and both
    // stores fail in every round.
    folder.Write(files, "where the folder was");
    AllowError("Not a directory");
    const auto save = [&](int round) {
        data.Set("round", round);
        Host::Preferences::SetInt("round", round);
        Host::Preferences::Save();
    };
    // Of 150 failures in a row, each store logs the first in full and then a count at the 10th and
    // the 100th.
    for (int round = 1; round <= 150; ++round) save(round);
    EXPECT_THAT(Logged("### SaveHistory fail!"), testing::SizeIs(1));
    EXPECT_THAT(Logged(Core::LogKind::Exception), testing::SizeIs(1));  // The preferences'.
    EXPECT_THAT(Logged("times in a row"),
                testing::ElementsAre(testing::StartsWith("Saving gamedata.dat has failed 10 times"),
                                     testing::StartsWith("Saving the preferences has failed 10 times"),
                                     testing::StartsWith("Saving gamedata.dat has failed 100 times"),
                                     testing::StartsWith("Saving the preferences has failed 100 times")));

    // Clears the path but does not make the folder, so this save has to do that. The count of 150
    // leaves out round 151, which succeeds.
    std::filesystem::remove(files);
    save(151);
    EXPECT_THAT(Logged("works again"), testing::ElementsAre("Saving gamedata.dat works again, after 150 failures.",
                                                            "Saving the preferences works again, after 150 failures."));
    // Without this the round could come from memory, since Set had already put it there.
    data.Data() = {};
    data.Load();
    EXPECT_EQ(data.Get<int32_t>("round"), 151);
    EXPECT_TRUE(std::filesystem::is_regular_file(files / "preferences.bin"));
}

// One that is let in past them costs a save nothing else: it is written as a peer reads it.
TEST_F(LocalDataTest, ASaveWritesAnIllFormedTextAsAPeerReadsItAndKeepsTheRest) {
    data.Set("kept", 1);
    // Writing into the inner map passes by the checks of both Set methods and saves nothing yet.
    // The next Set, of "later", then writes the whole store with the three bad texts in it.
    data.Data().data.Set("cut", Value(std::string("a\xE9")));
    data.Data().data.Set("hero", Value::Box(Hero{.name = "\xFF"}));
    data.Data().data.Set("half", Value(u'\xD800'));
    data.Set("later", 2);
    EXPECT_THAT(Logged("### SaveHistory fail!"), testing::IsEmpty());
    // One warning for each text replaced. The path "hero/name" shows that texts inside records are
    // found too.
    EXPECT_THAT(Logged("U+FFFD"),
                testing::ElementsAre(testing::HasSubstr("under \"cut\""), testing::HasSubstr("under \"hero/name\""),
                                     testing::HasSubstr("half of a UTF-16 pair. It is written with U+FFFD")));

    data.Data() = {};
    data.Load();
    // All five keys survive in the order they were added, and each ill-formed part has become
    // U+FFFD.
    EXPECT_THAT(data.Data().data.Keys(), testing::ElementsAre("kept", "cut", "hero", "half", "later"));
    EXPECT_EQ(data.Get<std::string>("cut"), "a\uFFFD");
    EXPECT_EQ(data.Get<Hero>("hero").name, "\uFFFD");
    EXPECT_EQ(data.Get<char16_t>("half"), u'\uFFFD');
    EXPECT_EQ(data.Get<int32_t>("later"), 2);
}

}  // namespace
