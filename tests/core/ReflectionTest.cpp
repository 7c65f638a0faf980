/*
 * Describes a few sample types to the reflection system, then creates, calls, reads and serialises
 * them through those descriptions alone. The macros after each type register its fields, methods
 * and attributes, and the JSON functions walk the same descriptions, so their order decides the
 * order of the output. The tests also cover reloading modules, lenient reading with strict errors,
 * cyclic data and the insertion-ordered map.
 */
#include <map>

#include "core/Bytes.h"
#include "core/DateTime.h"
#include "core/reflection/Json.h"
#include "core/reflection/Reflection.h"
#include "core/text/Text.h"

#include "support/LogTest.h"

namespace Shop {
namespace {

using Core::Value;
using testing::HasSubstr;
namespace Json = Core::Json;

// The gap makes value and position differ: 5 has to be read as Rare, though Rare is the second
// name.
enum class Rarity : int32_t { Common, Rare = 5 };
VELKO_ENUM(Rarity, Common, Rare)

struct Reward {
    std::optional<std::string> id;
    uint64_t count = 1;
};
VELKO_RECORD(Reward, id, count)

struct Offer : Reward {
    Rarity rarity = Rarity::Common;
    float price = 0;
    std::vector<Reward> extras;
    std::map<int32_t, bool> flags;
    // Lets an offer point to itself, which the cycle test uses.
    std::shared_ptr<Offer> next;
    Core::Bytes proof;
    Core::DateTime until;
    Value custom;
};
// Lists only the fields added here; those of Reward are written before them.
VELKO_DERIVED_RECORD(Offer, Reward, rarity, price, extras, flags, next, proof, until, custom)

struct Label {
    std::string text;
};

class INamed {
    VELKO_CLASS(INamed);

public:
    virtual ~INamed() = default;
    [[nodiscard]] virtual std::string Greet(std::string_view whom, Rarity rarity) const = 0;
};
VELKO_DESCRIBE(INamed) { type.Method("Greet", &INamed::Greet); }

// As the first base, with data of its own, it usually keeps INamed away from the start of a Stall,
// so a cast that forgets to adjust the pointer would show.
struct Stock {
    virtual ~Stock() = default;
    int32_t stock = 3;
};
VELKO_RECORD(Stock, stock)

class Stall : public Stock, public INamed {
    VELKO_CLASS(Stall);

public:
    std::string Greet(std::string_view whom, Rarity rarity) const override {
        return Core::Format("{0} {1}", rarity, whom);
    }
    [[nodiscard]] int32_t Half() const { return m_gold / 2; }
    // Stores twice the value, so setting 21 shows up as 42 in m_gold.
    void SetHalf(int32_t half) { m_gold = half * 2; }

private:
    int32_t m_gold = 10;
};
VELKO_DESCRIBE(Stall, Stock, INamed) {
    // Transient keeps the field out of the JSON but not out of reflection. The two labels are kept
    // in this order.
    type.Field("m_gold", &Stall::m_gold, Label{"first"}, Core::Transient(), Label{"second"});
    type.Property("Half", &Stall::Half, &Stall::SetHalf);
}

TEST(ReflectionTest, AClassIsMadeAndUsedByNameThroughItsSecondBase) {
    const Core::Type& type = *Core::Module::BuiltIn().FindType("Shop.Stall");
    const Value object = type.Create<INamed>();
    // Made through the interface, but the value still knows its concrete type.
    EXPECT_EQ(object.Content().type, &type);
    // The arguments are converted to the parameter types: the 5 becomes Rarity::Rare.
    EXPECT_EQ(type.FindMethod("Greet")->Invoke(object.Content(), {"guest", 5}), Value("Rare guest"));
    EXPECT_THROW(type.FindMethod("Greet")->Invoke(object.Content(), {}), Core::ArgumentError);
    EXPECT_EQ(FailureOf([&] { return type.GetMethod("Gret"); }),
              R"(Shop.Stall describes no method "Gret". It describes "Greet".)");
    EXPECT_EQ(type.GetMethod("Greet").Invoke(object.Content(), {"guest", 0}), Value("Common guest"));
    EXPECT_THROW(static_cast<void>(type.Create<Reward>()), Core::InvalidCastError);

    // The text "21" is converted to a number before the setter is called.
    type.FindMember("Half")->Set(object.Content(), "21");
    EXPECT_EQ(type.FindMember("m_gold")->Get(object.Content()), Value(42));
    EXPECT_EQ(type.FindMember("m_gold")->Attributes<Label>().back()->text, "second");
    // The base's field comes first, and m_gold is left out as transient.
    EXPECT_EQ(Json::Write(object), R"({"stock":3,"Half":21})");
}

TEST(ReflectionTest, AModuleLoadedAgainReplacesItsPredecessorUnlessItFails) {
    struct Old {};
    struct New {};
    Core::Module::Load("Game", Core::Detail::Register<Old>);
    const Core::Module& latest = Core::Module::Load("Game", [] {
        Core::Module::Registering().SetAlias("Game.Runtime");
        Core::Detail::Register<New>();
        // Registered here as well, yet the module's own list below holds only New.
        Core::Detail::Register<Reward>();
    });
    // A load that throws leaves the module loaded before it in place, and registration goes back
    // to the built-in module.
    EXPECT_THROW(Core::Module::Load("Game", [] { throw Core::Error("refused"); }), Core::Error);

    EXPECT_EQ(Core::Module::Find("Game.Runtime"), &latest);
    EXPECT_THAT(latest.Types(), testing::ElementsAre(&Core::TypeOf<New>()));
    EXPECT_EQ(Core::Module::FindTypeAnywhere("Old"), nullptr);
    EXPECT_EQ(&Core::Module::Registering(), &Core::Module::BuiltIn());
}

TEST(JsonTest, ARecordRoundTripsInDeclarationOrderWithOrWithoutItsNulls) {
    // The count is the largest uint64, which a double could not hold exactly, and "custom" has its
    // keys out of alphabetical order to show that they are not sorted.
    const std::string text =
        R"({"id":null,"count":18446744073709551615,"rarity":5,"price":0.1,"extras":[{"id":"é\n","count":2}],)"
        R"("flags":{"7":true},"next":null,"proof":"AQID","until":"2024-02-29T10:00:00.5Z","custom":{"b":null,"a":[1.0]}})";
    const auto offer = Json::Deserialize<Offer>(text);
    EXPECT_EQ(Json::Serialize(offer), text);
    // Only the null fields of the record go; the null inside "custom" is data and stays.
    EXPECT_EQ(Json::Serialize(offer, Json::Nulls::Omit),
              Core::Replace(Core::Replace(text, R"("id":null,)", ""), R"("next":null,)", ""));
    // The invalid byte FF becomes U+FFFD, and the control character is escaped.
    EXPECT_EQ(Json::Write("a\xFF\x01"), "\"a\xEF\xBF\xBD\\u0001\"");
}

TEST(JsonTest, ReadingIsLenientAboutFormAndStrictAboutMeaning) {
    // Accepted are another case in names, a number for text, text for a number, null for a list
    // and an unknown key. A field that is absent keeps its default, so count stays 1.
    const auto offer = Json::Deserialize<Offer>(R"({"ID":12,"price":"2.5","rarity":"rare","extras":null,"other":1})");
    EXPECT_EQ(offer.id, "12");
    EXPECT_EQ(offer.count, 1U);
    EXPECT_EQ(offer.price, 2.5F);
    EXPECT_EQ(offer.rarity, Rarity::Rare);

    // Each message carries the path to the bad value where there is one, such as extras[1].count.
    // The depth limit stops the 100,000 brackets before recursion can exhaust the stack.
    const std::pair<std::string, const char*> refused[] = {
        {R"({"extras":[{},{"count":-1}]})", "too large or too small for uint64, at extras[1].count"},
        {R"({"count":1e30})", "too large"},
        {R"({"price":null})", "Cannot convert null to float, at price"},
        {R"({"id":{}})", "at id"},
        {R"([1])", "to Shop.Offer"},
        {R"({"count":1} x)", "not valid JSON"},
        {std::string(100'000, '['), "nested more than 64"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT(FailureOf<Core::Error>([&] { return Json::Deserialize<Offer>(text); }), HasSubstr(message));
    }
}

TEST(JsonTest, ACycleIsAnErrorAndNotAStackOverflow) {
    const auto offer = std::make_shared<Offer>();
    offer->next = offer;
    EXPECT_THROW(static_cast<void>(Json::Serialize(*offer)), Core::SerializationError);
    // Breaks the cycle; otherwise the offer would own itself and never be freed.
    offer->next = nullptr;
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughGrowthReplacementAndRemoval) {
    Core::OrderedMap<int, int> map;
    // All keys are multiples of 1024 and share their low ten bits, which is hard on a hash table
    // that picks slots by those.
    for (int key = 100; key > 0; --key) map.Add(key * 1024, key);
    // Setting an existing key keeps its place, so 102400 is still first at the end. Add, in
    // contrast, refuses a key that is present.
    map.Set(100 * 1024, -1);
    for (int key = 2; key < 100; ++key) EXPECT_TRUE(map.Remove(key * 1024));
    EXPECT_THAT(map, testing::ElementsAre(std::pair(102400, -1), std::pair(1024, 1)));
    EXPECT_THROW(map.Add(1024, 0), Core::ArgumentError);
}

}  // namespace
}  // namespace Shop
