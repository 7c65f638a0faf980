#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/system/Preferences.h"
#include "host/system/Settings.h"
#include "sdk/base/Util/EncryptedPrefs.h"
#include "sdk/base/Util/LocalDataManager.h"
#include "sdk/base/Util/Nrbf.h"

#include "support/HostTest.h"

namespace {

using namespace Velko::Base;
using Core::Value;

class EncryptedPrefsTest : public HostTest {
protected:
    EncryptedPrefsTest() {
        Host::Settings::Set("prefs.key", "0123456789abcdefghijklmnopqrstuv");
        Host::Settings::Set("prefs.iv", "AAECAwQFBgcICQoLDA0ODw==");
    }

    static std::string Stored() { return Host::Preferences::GetString("8ce4b16b22b58894aa86c421e8759df3"); }
};

// The name is from `openssl md5`, and the values from `openssl enc -aes-256-cbc -nopad` over text filled with zeros.
TEST_F(EncryptedPrefsTest, StoresWhatOpensslMakes) {
    EncryptedPrefs::SetInt("k", -42);
    EXPECT_EQ(Stored(), "tfIC0k0BSScabyLkbhU8Aw==");
    EXPECT_EQ(EncryptedPrefs::GetLong("k", 0), -42);
    EncryptedPrefs::SetBool("k", true);
    EXPECT_EQ(Stored(), "KdvQot3UDA/5uQyLEr34Mg==");
    EXPECT_TRUE(EncryptedPrefs::GetBool("k", false));
    EncryptedPrefs::SetFloat("k", 0.1234567891F);
    EXPECT_EQ(Stored(), "E5GQFAeKRJHMfXJJAVXfIw==");
    EXPECT_EQ(EncryptedPrefs::GetFloat("k", 0), 0.1234568F);
    EncryptedPrefs::SetFloat("k", 123456789.0F);
    EXPECT_EQ(Stored(), "1pcUSJZq3g2HjBLn4Jv4bQ==");
    EncryptedPrefs::SetULong("k", UINT64_MAX);
    EXPECT_EQ(Stored(), "1wJFpKR/xcffVDOsp8QbuC0mXBr8ET907hPl4UGNhxM=");
    EXPECT_EQ(EncryptedPrefs::GetULong("k", 0), UINT64_MAX);
    EncryptedPrefs::SetString("k", "sixteen bytes ok");
    EXPECT_EQ(Stored(), "9Cv0ztzqaGNPrapWWt3f5g==");
    EncryptedPrefs::SetString("k", "金币");
    EXPECT_EQ(Stored(), "66yUE3GDCvbzsitefdOH4g==");
    EXPECT_EQ(EncryptedPrefs::GetString("k", ""), "金币");

    EXPECT_EQ(EncryptedPrefs::MD5Encrypt("金币", 32), "b54cac4dc893d441db567563c8f49a26");
    EXPECT_EQ(EncryptedPrefs::MD5Encrypt("金币", 16), "c893d441db567563");
}

TEST_F(EncryptedPrefsTest, TellsMissingFromUnreadable) {
    EXPECT_EQ(EncryptedPrefs::GetFloat("k", 0.123456789F), 0.123456789F);
    EncryptedPrefs::SetString("k", "abc");
    EXPECT_EQ(EncryptedPrefs::GetInt("k", 5), 0);
    EncryptedPrefs::SetString("k", "");
    EXPECT_EQ(EncryptedPrefs::GetString("k", "default"), "");
    Host::Preferences::SetString(EncryptedPrefs::GetHash("k"), "not Base64!");
    EXPECT_THROW(EncryptedPrefs::GetString("k", ""), Core::FormatError);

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

struct Hero {
    std::string name;
    Rank rank = Rank::Low;
    std::vector<int32_t> scores;
    std::optional<double> speed;
    std::shared_ptr<Hero> pupil;
};
VELKO_RECORD(Hero, name, rank, scores, speed, pupil)

struct Unlisted {};

class LocalDataTest : public HostTest {
protected:
    static constexpr const char* File = "data/files/gamedata.dat";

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
    data.Data() = {};
    data.Load();

    for (const Value& value : plain) EXPECT_EQ(data.Get<Value>(value.Content().type->Name()), value);
    EXPECT_EQ(data.Get<Core::DateTime>("date").ToString(), date.ToString());
    EXPECT_EQ(data.Get<Core::Guid>("guid"), guid);
    EXPECT_EQ(data.Get<Rank>("rank"), Rank::High);
    EXPECT_EQ(data.Get<Core::Bytes>("bytes"), (Core::Bytes{0, 255}));
    EXPECT_THAT(data.Get<std::vector<std::string>>("names"), testing::ElementsAre("a", "b"));
    EXPECT_EQ(Core::Json::Serialize(data.Get<Hero>("hero"), Core::Json::Nulls::Omit),
              R"({"name":"Ann","rank":1,"scores":[1,2],"speed":1.5,"pupil":{"name":"Bo","rank":0,"scores":[]}})");
    EXPECT_EQ(data.Get("missing", 9), 9);
    EXPECT_THROW(static_cast<void>(data.Get<int64_t>("int32")), Core::InvalidCastError);
    EXPECT_THAT(Logged("fail!"), testing::IsEmpty());
}

TEST_F(LocalDataTest, WritesThePublishedFormat) {
    data.Set("n", 7);
    const auto text = [](std::string_view name) {
        return Core::ToText(name.size(), "X2") + Core::ToHex(Core::AsBytes(name));
    };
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
    for (size_t length = 0; length < whole.size(); ++length) load(whole.substr(0, length));
    EXPECT_EQ(Logged("### GameLocalData fail!").size(), whole.size());
    EXPECT_TRUE(data.HasKey("hero"));

    for (size_t position = 0; position < whole.size(); ++position) {
        for (const int flipped : {1, 16, 255}) {
            std::string changed = whole;
            changed[position] = static_cast<char>(changed[position] ^ flipped);
            load(changed);
        }
    }
    EXPECT_GT(Logged("### GameLocalData fail!").size(), whole.size() * 2);
}

TEST_F(LocalDataTest, SetsAnUnreadableFileAsideAndRefusesWhatWouldSpoilTheNext) {
    folder.Write(File, "damaged");
    data.Load();
    data.Set("kept", 1);

    const auto circle = std::make_shared<Hero>();
    circle->pupil = circle;
    data.Set("circle", circle);
    data.Set("unlisted", Unlisted());
    data.Set("object", Host::SceneObject::Create("Object"));
    circle->pupil = nullptr;
    EXPECT_EQ(Logged("### SaveHistory fail!").size(), 3U);

    data.Set("later", 2);
    data.Load();
    EXPECT_THAT(data.Data().data.Keys(), testing::ElementsAre("kept", "later"));
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data/files"))
        contents.push_back(folder.Read(entry));
    EXPECT_THAT(contents, testing::UnorderedElementsAre("damaged", folder.Read(File)));
}

TEST_F(LocalDataTest, RefusesAStreamThatIsTooDeep) {
    std::string stream = "0001000000ffffffff0100000000000000";
    for (int id = 1; id < 200; ++id) stream += Core::Format("10{0:X2}0000000100000009{1:X2}000000", id, id + 1);
    EXPECT_THAT(FailureOf([&] { return Nrbf::Read(Core::FromHex(stream + "0b")); }), testing::HasSubstr("too deeply"));
}

}  // namespace
