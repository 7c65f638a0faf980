/*
 * Checks the SDK's text helpers and two containers: masking, tagged logging, the file sink, JSON
 * and dictionary conversion, tracking texts, an order-keeping dictionary and a list filled by two
 * threads. Many expectations are exact strings, so a changed space or member order in the output
 * fails here. A test that provokes an error on purpose announces its text with ExpectError before
 * the step that raises it, and reads back what was written with Logged. Item is the small record
 * that the logging, conversion and tracking tests share.
 */
#include <thread>

#include "host/math/Geometry.h"
#include "sdk/base/Base/ThreadSafeList.h"
#include "sdk/base/Log/Loggers.h"
#include "sdk/base/Log/VelkoLogger.h"
#include "sdk/base/Track/EventExtensions.h"
#include "sdk/base/Track/PropertyBuilder.h"
#include "sdk/tool/DataConvert.h"
#include "sdk/tool/MaskSecrets.h"
#include "sdk/tool/StableNodeDictionary.h"
#include "sdk/tool/VelkoLog.h"

#include "support/LogTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Velko;
using testing::ElementsAre;

// An unset note is left out when an Item is written, while an empty ids is kept, so a default Item
// reads {"count":1,"ids":[]}.
struct Item {
    int32_t count = 1;
    std::optional<std::string> note;
    std::vector<int32_t> ids;
};
VELKO_RECORD(Item, count, note, ids)

class SdkTextTest : public LogTest {};

TEST_F(SdkTextTest, MasksSecretsWhereverTheyStand) {
    // A key counts as secret when it contains the word in any case, as AccessTOKEN and tokens do;
    // "token" as a mere value stays. The whole value goes, be it a number or an array, and the "]"
    // inside a string must not end that array early. Escaped keys are recognised, and JSON held in
    // a string is masked and escaped again. Text cut off inside a secret still gets a complete
    // "***", but no closing brace.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1, "AccessTOKEN" : "x\"y", "b":"token"})", R"({"a":1, "AccessTOKEN" : "***", "b":"token"})"},
        {R"([{"tokens":[{"a":"]"},2],"password":12}])", R"([{"tokens":"***","password":"***"}])"},
        {R"({"t\u006fken":"x"})", R"({"t\u006fken":"***"})"},
        {R"({"msg":"{\"token\":\"x\",\"n\":1}"})", R"({"msg":"{\"token\":\"***\",\"n\":1}"})"},
        {R"({"msg":"say \"\u91d1\""})", R"({"msg":"say \"\u91d1\""})"},
        {R"({"token":"cut sho)", R"({"token":"***")"},
        {R"({"token":{"a":[)", R"({"token":"***")"},
        {R"({"token":)", R"({"token":"***")"},
        {R"(plain " text\)", R"(plain " text\)"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

TEST_F(SdkTextTest, VelkoLogTagsFiltersAndNeverFails) {
    // The first two texts come from the format "{1}", which has an argument for index 0 alone; the
    // third comes from LogException.
    ExpectError("{1}");
    ExpectError("FormatError");
    ExpectError("[VelkoLog][T]: [Exception]Error: broken ");
    VelkoLog::Log(std::shared_ptr<int>());
    VelkoLog::LogFormat("{0}!", std::string("untagged"));
    VelkoLog::LogFormat("{0}!", "a literal");
    VelkoLog::LogWarningFormat(VelkoLog::Tagged("T"), "{0}", true);
    VelkoLog::LogJson("T", "key", Item());
    VelkoModuleLog<Item>::LogFormat("{0}", "literal");
    VelkoLog::LogAssertion("unwritten");
    VelkoLog::LogFormat("{1}", 0);
    // Raised only at this point, since the ordinary lines above still have to pass the filter. The
    // exception that follows is written even at this level.
    VelkoLog::MinLogType = DLogType::Error;
    VelkoLog::LogException("T", "hidden", Core::Error("broken"));
    // Each line ends in a space. A null pointer prints as Null and a bool as True, and the
    // assertion leaves no line.
    EXPECT_THAT(Logged("[VelkoLog]"),
                ElementsAre("[VelkoLog]: Null ", "[VelkoLog]: untagged! ", "[VelkoLog]: a literal! ",
                            "[VelkoLog][T]: True ", R"([VelkoLog][T[key]]: {"count":1,"ids":[]} )",
                            "[VelkoLog][Item]: literal ", testing::HasSubstr("[Exception]")));
}

TEST_F(SdkTextTest, TheFileSinkAppendsWhatPassesTheLevel) {
    using Log::VelkoLogger;
    const TemporaryFolder folder;
    // The file already has a line, which must still stand first afterwards: the sink appends and
    // does not truncate.
    VelkoLogger::SetLogger(std::make_shared<Log::FileLogger>(folder.Write("log.txt", "earlier\n")));
    VelkoLogger::Log("line", "tag");
    // The level itself passes: with Warning set, Debug is dropped while Warning and Error are
    // written.
    VelkoLogger::SetLogLevel(Log::LogLevel::Warning);
    VelkoLogger::Debug("dropped {0}", 1);
    VelkoLogger::Warning("kept {0}", 2);
    VelkoLogger::Error("failed");
    // An error is followed by its call stack, one "  at " line after the message. The next check
    // keeps the logger's own frames out of that stack.
    EXPECT_THAT(folder.Read("log.txt"), testing::StartsWith("earlier\n[tag]line\nkept 2\nfailed\n  at "));
    EXPECT_THAT(folder.Read("log.txt"), testing::Not(testing::HasSubstr("Velko::Log::")));
}

TEST_F(SdkTextTest, DataConvertGivesNoneWhereItCannotConvert) {
    // A Value that holds a string is given back as it is, without JSON quotes.
    EXPECT_EQ(DataConvert::ToJson(Core::Value("abc")), "abc");
    EXPECT_EQ(DataConvert::ToJson(std::shared_ptr<Item>()), std::nullopt);
    // When a string is asked for, FromJson hands back even text that is not valid JSON, whereas
    // FromJsonNoLog gives none for an object.
    EXPECT_EQ(DataConvert::FromJson<std::string>("{"), "{");
    EXPECT_FALSE(DataConvert::FromJsonNoLog<std::string>("{}"));
    EXPECT_FALSE(DataConvert::FromJsonNoLog<Item>("{") || DataConvert::FromJson<Item>("null"));
    EXPECT_FALSE(DataConvert::FromDictionary<Item>({}));

    Item item{.count = 5};
    // Merging changes the members that the text names and ignores unknown ones, so count stays 5
    // and "other" has no effect.
    DataConvert::MergeFromJson(item, R"({"ids":[1,2],"other":0})");
    const auto members = DataConvert::ToDictionary(item).value();
    EXPECT_THAT(members.Keys(), ElementsAre("count", "ids"));
    EXPECT_EQ(DataConvert::ConvertToArray<int32_t>(members.At("ids")), (std::vector{1, 2}));
    EXPECT_EQ(DataConvert::FromDictionary<Item>(members)->count, 5);
    // Must come before the deliberate errors below: it shows that none of the conversions so far,
    // failed ones included, wrote to the log.
    EXPECT_THAT(Logged(), testing::IsEmpty());

    // A failed conversion logs its input for diagnosis, but masked first, so s3cret must not
    // appear.
    ExpectError(R"(, json={"count":"x","token":"***"})");
    EXPECT_FALSE(DataConvert::FromJson<Item>(R"({"count":"x","token":"s3cret"})"));
    ExpectError(R"(ToDictionary:error=)");
    EXPECT_FALSE(DataConvert::ToDictionary(std::string("[1]")));
    ExpectError(R"(, Dic={"count":"x","token":"***"})");
    EXPECT_FALSE(DataConvert::FromDictionary<Item>({{"count", "x"}, {"token", "s3cret"}}));
}

TEST_F(SdkTextTest, TrackingHelpersBuildTheirTextsAndMaps) {
    using namespace VelkoBase::Runtime::EventExtensions;
    EXPECT_EQ(ToHexColor(Host::Color::White()), "#000000");
    // Channels are clamped to 0..1 and scaled by 255 with the fraction cut: 2 gives FF, 0.5 gives
    // 127.5 and so 7F, -1 gives 00.
    EXPECT_EQ(ColorLog("x", {2, 0.5F, -1, 1}), "<color=#FF7F00>x</color>");
    const Item item;
    EXPECT_EQ(GetCurrentMethodInfo(&item), "Item.TestBody");

    Base::AnalyticsPropertyBuilder builder;
    // AddWithCheck skips an empty value, so "none" is missing from the result, and a second Add
    // under the same key replaces the first, so "a" ends as 3.
    builder.Add("a", 1).AddWithCheck("none", {}).AddWithCheck("maps", {{{"b", 2}}}).Add("a", 3);
    EXPECT_EQ(DataConvert::ToJson(builder.ToProperty()), R"({"a":3,"maps":[{"b":2}]})");
    // ToProperty also empties the builder, which can then start on the next event.
    EXPECT_EQ(builder.Count(), 0);
}

class SdkContainerTest : public LogTest {};

TEST_F(SdkContainerTest, TheStableDictionaryKeepsItsOrder) {
    ExpectError("Add faild. StableNodeDictionary -> The same key = 3");
    StableNodeDictionary<int, char> letters;
    for (const int key : {1, 2, 3}) letters.Add(key, static_cast<char>('a' + key - 1));
    EXPECT_EQ(letters.Remove(2), 'b');
    letters.Set(4, 'd');
    // Setting a key that exists changes its value in place, so 'A' stays first, while the new key
    // 4 went to the end.
    letters.Set(1, 'A');
    // Adding a key that exists logs the error announced above and leaves 'c' untouched.
    letters.Add(3, '!');
    EXPECT_THAT(letters.Values(), ElementsAre('A', 'c', 'd'));
    EXPECT_THROW(static_cast<void>(letters[2]), Core::KeyNotFoundError);
}

TEST_F(SdkContainerTest, TheSpinLockedListLosesNothing) {
    Base::ThreadSafeList<int> list;
    const auto fill = [&] {
        for (int i = 0; i < 20'000; ++i) list.Add(i);
    };
    // Both threads add the same 20,000 numbers at once; an unguarded update would lose some of the
    // 40,000. The join has to come before the list is read.
    std::thread other(fill);
    fill();
    other.join();
    // Each number is in the list twice, so removing one 7 leaves another, and 39,999 entries
    // remain.
    EXPECT_TRUE(list.Remove(7) && list.Contains(7));
    EXPECT_EQ(list.Count(), 39'999);
}

}  // namespace
