/*
 * Pins down the byte form of values, in both directions. A value is a tag byte followed by its
 * content, with numbers in little-endian order; strings carry their length, and lists and objects
 * the count of the bytes that follow. `ExpectForm` checks writing and reading against the same
 * hex, and later tests feed hand-made bytes to see what is skipped, widened with a logged error,
 * or refused with an exception.
 */
#include <map>

#include "Framework/Runtime/Logic/Bson/Bson.h"
#include "core/DateTime.h"
#include "core/text/Text.h"
#include "host/math/Geometry.h"

#include "support/LogTest.h"

namespace Framework::Logic::Bson {
namespace {

using Core::DateTime;

enum class Suit : int32_t { Clubs, Hearts };
// Narrower than 32 bits, so writing it throws, while `Suit` is written as an int32 after its tag.
enum class Narrow : uint8_t { One };

struct Hero {
    VELKO_CLASS(Hero);

    [[nodiscard]] int16_t Level() const { return level; }
    void SetLevel(int16_t value) { level = value; }
    bool operator==(const Hero&) const = default;

    std::optional<int64_t> gold;
    std::shared_ptr<Hero> next;
    int16_t level = 0;
};
VELKO_DESCRIBE(Hero) {
    VELKO_FIELDS(gold, next);
    type.Property("L", &Hero::Level, &Hero::SetLevel);
    // Without a setter, `R` is left out of the written bytes, and passed over without an error
    // when it is read.
    type.Property("R", &Hero::Level);
}

struct Unit {
    VELKO_CLASS(Unit);

    virtual ~Unit() = default;

    int32_t hp = 0;
};
VELKO_DESCRIBE(Unit) { VELKO_FIELDS(hp); }

struct Archer : Unit {
    VELKO_CLASS(Archer);

    int64_t arrows = 0;
    std::vector<uint16_t> quivers;
};
VELKO_DESCRIBE(Archer, Unit) { VELKO_FIELDS(arrows, quivers); }

/// A field of each way that a described type's fields are walked.
struct Bag {
    bool operator==(const Bag&) const = default;

    bool flag = false;
    int8_t small = 0;
    uint16_t medium = 0;
    float real = 0;
    double wide = 0;
    std::string text;
    Suit suit = Suit::Clubs;
    Host::Vector3 point;
    std::vector<Host::Vector3> points;
    std::vector<std::string> names;
    std::vector<int64_t> countOfArrowsInEachQuiver;
};
VELKO_RECORD(Bag, flag, small, medium, real, wide, text, suit, point, points, names, countOfArrowsInEachQuiver)

Core::Bytes Hex(std::string_view text) { return Core::FromHex(Core::Replace(text, " ", "")); }

template <class T>
void ExpectForm(const T& value, std::string_view hex) {
    EXPECT_EQ(Core::ToHex(ToBson(value).value()), Core::ToHex(Hex(hex)));
    EXPECT_TRUE(ToObject<T>(Hex(hex)) == value) << hex;
}

using BsonTest = LogTest;

TEST_F(BsonTest, EveryKindHasItsBytes) {
    const std::string floats = "0000803f 00000040 00004040 00008040";
    ExpectForm(true, "01 01");
    ExpectForm(int8_t{-2}, "02 fe");
    ExpectForm(uint8_t{200}, "03 c8");
    // The character is written in UTF-8, here as three bytes.
    ExpectForm(u'中', "04 e4b8ad");
    ExpectForm(int16_t{-2}, "05 feff");
    ExpectForm(uint16_t{258}, "06 0201");
    ExpectForm(1, "07 01000000");
    ExpectForm(0xFFFFFFFEU, "08 feffffff");
    ExpectForm(int64_t{-2}, "09 feffffffffffffff");
    ExpectForm(uint64_t{1} << 63, "0a 0000000000000080");
    // The last word holds the sign in its top bit and the scale of 1 in bits 16 to 23, so this is
    // -1.5.
    ExpectForm(Decimal{15, 0, 0, 0x80010000}, "0b 0f000000 00000000 00000000 00000180");
    ExpectForm(1.0F, "0c 0000803f");
    ExpectForm(1.0, "0d 000000000000f03f");
    ExpectForm(DateTime::FromUnixMilliseconds(-1000), "0e 18fcffffffffffff");
    ExpectForm(Suit::Hearts, "0f 01000000");
    ExpectForm(std::string("abc"), "10 03 616263");
    // The outer count is 12 bytes, not 2 items: 5 for the empty list, and 7 for the list that
    // holds a 7.
    ExpectForm(std::vector<std::vector<uint8_t>>{{}, {7}}, "11 0c000000 11 00000000 11 02000000 0307");
    ExpectForm(Host::Vector2(1, 2), "12 0000803f 00000040");
    ExpectForm(Host::Vector3(1, 2, 3), "13 0000803f 00000040 00004040");
    ExpectForm(Host::Vector4(1, 2, 3, 4), "14" + floats);
    ExpectForm(Host::Color{1, 2, 3, 4}, "15" + floats);
    ExpectForm(Host::Color32{1, 2, 3, 4}, "16 01020304");
    // The constructor takes w first, but w is written last.
    ExpectForm(Host::Quaternion(4, 1, 2, 3), "17" + floats);
    ExpectForm(Host::Bounds{{1, 2, 3}, {4, 0, 0}}, "18" + floats + std::string(16, '0'));
    ExpectForm(Host::Rect{1, 2, 3, 4}, "19" + floats);
    ExpectForm(Host::Matrix({1, 2, 3, 4}, {}, {}, {}), "1a" + floats + std::string(96, '0'));
    // `L` and its value take 2 + 3 bytes, `gold` takes 5 + 9, which makes 19 or 0x13. The empty
    // `next` and the read-only `R` take none.
    ExpectForm(Hero{.gold = 5, .level = 2}, "1b 13000000 014c 050200 04676f6c64 090500000000000000");
    ExpectForm(std::map<std::string, bool>{{"Count", true}}, "1b 08000000 05436f756e74 0101");
}

TEST_F(BsonTest, AFieldIsWrittenAsItsValueAloneIsAfterItsName) {
    const Bag bag{true,           -3, 258, 1.5F, -2.25, "abc", Suit::Hearts, {1, 2, 3}, {{4, 5, 6}, {}}, {"", "de"},
                  {1LL << 40, -1}};
    Core::BinaryWriter fields;
    const auto add = [&](std::string_view name, const auto& value) {
        fields.WriteString(name);
        fields.WriteBytes(ToBson(value).value());
    };
    add("flag", bag.flag), add("small", bag.small), add("medium", bag.medium), add("real", bag.real);
    add("wide", bag.wide), add("text", bag.text), add("suit", bag.suit), add("point", bag.point);
    add("points", bag.points), add("names", bag.names), add("countOfArrowsInEachQuiver", bag.countOfArrowsInEachQuiver);
    Core::BinaryWriter expected;
    expected.Write<ValueType>(ValueType::Object);
    expected.Write<int32_t>(static_cast<int32_t>(fields.Size()));
    expected.WriteBytes(fields.Data());

    EXPECT_EQ(Core::ToHex(ToBson(bag).value()), Core::ToHex(expected.Data()));
    EXPECT_EQ(ToObject<Bag>(expected.Data()), bag);
    EXPECT_EQ(ToObject<std::vector<Bag>>(ToBson(std::vector<Bag>(3, bag)).value()), std::vector<Bag>(3, bag));
}

TEST_F(BsonTest, AnyByteButZeroIsTrueAndAListWithAnItemOfAnotherKindIsReadItemByItem) {
    EXPECT_EQ(ToObject<Bag>(Hex("1b 07000000 04 666c6167 01 02")), Bag{.flag = true});

    AllowError("Bson type is byte, but expect uint16");
    Archer archer;
    archer.quivers = {5};
    // Four items in nine bytes, which three bytes to an item would make three.
    const auto read = ToObject<Archer>(Hex("1b 16000000 07 71756976657273 11 09000000 06 0100 03 09 03 08 03 07"));
    // The 1 is a uint16 already, and the bytes 9, 8 and 7 are widened one at a time, each behind
    // its own tag.
    EXPECT_EQ(read.quivers, (std::vector<uint16_t>{1, 9, 8, 7}));

    AllowError("Bson type is int, but expect string");
    // An int stands between two strings, and no string is made from it, so the whole read fails.
    EXPECT_THROW(
        static_cast<void>(ToObject<Bag>(Hex("1b 15000000 05 6e616d6573 11 0a000000 10 00 07 05000000 10 01 61"))),
        Core::InvalidCastError);
}

TEST_F(BsonTest, NoneIsLeftOutAndDatesAreCutToSeconds) {
    // The null item is dropped, so the list holds just the 5 bytes of the int.
    EXPECT_EQ(ToBson(Core::Value::List{nullptr, 1}), Hex("11 05000000 0701000000"));
    // 1,999 ms loses its 999 and is written as 1,000, or 0x3e8.
    EXPECT_EQ(ToBson(DateTime::FromUnixMilliseconds(1999)), Hex("0e e803000000000000"));
    EXPECT_EQ(ToBson(std::shared_ptr<Hero>()), std::nullopt);
    // 0x63 is no known tag, and at the top level that reads as no value.
    EXPECT_EQ(ToObject<std::optional<int32_t>>(Hex("63")), std::nullopt);
    EXPECT_THROW(static_cast<void>(ToBson(Narrow::One)), Core::InvalidCastError);
}

TEST_F(BsonTest, AMismatchIsLoggedAndStoredOnlyWhereItWidens) {
    ExpectError("Bson type is int, but expect int64");
    ExpectError("Hero doesn't have the property 'x'");
    // The unknown `x` holds a list, which has to be skipped as a whole for `R` and `gold` after it
    // to be found. The int32 5 then widens to the int64 of `gold`.
    const auto hero = ToObject<Hero>(Hex("1b 18000000 0178 11 02000000 0101 0152 050900 04676f6c64 07 05000000"));
    EXPECT_EQ(hero, Hero{.gold = 5});
    ExpectError("int32 doesn't have the property 'x'");
    EXPECT_EQ(ToObject<int32_t>(Hex("1b 04000000 0178 0101")), 0);

    AllowError("Bson type is int, but expect");
    EXPECT_THROW(static_cast<void>(ToObject<std::string>(Hex("07 05000000"))), Core::InvalidCastError);
    // An int does not widen to this unsigned type, even though its value would fit.
    EXPECT_THROW(static_cast<void>(ToObject<uint64_t>(Hex("07 05000000"))), Core::InvalidCastError);
    // `Decode` hands back the int that the bytes hold although a string was asked for; it is
    // `ToObject` that refuses it.
    EXPECT_EQ(Reader(Hex("07 05000000")).Decode(Core::TypeOf<std::string>()), Core::Value(5));
}

TEST_F(BsonTest, FieldsOfABaseAndMismatchedFieldsAndItemsTakeTheWholeWay) {
    Archer archer;
    archer.hp = 3;
    archer.arrows = 2;
    archer.quivers = {1};
    const std::string written =
        "1b 28000000 026870 07 03000000 06 6172726f7773 09 0200000000000000"
        "07 71756976657273 11 03000000 06 0100";
    EXPECT_EQ(Core::ToHex(ToBson(archer).value()), Core::ToHex(Hex(written)));
    const auto read = ToObject<Archer>(Hex(written));
    EXPECT_EQ(std::tuple(read.hp, read.arrows, read.quivers), std::tuple(3, 2, std::vector<uint16_t>{1}));

    ExpectError("Bson type is int, but expect int64");
    ExpectError("Bson type is byte, but expect uint16");
    const auto widened =
        ToObject<Archer>(Hex("1b 1b000000 06 6172726f7773 07 05000000 07 71756976657273 11 02000000 03 09"));
    EXPECT_EQ(std::tuple(widened.hp, widened.arrows, widened.quivers), std::tuple(0, 5, std::vector<uint16_t>{9}));
}

TEST_F(BsonTest, HostileBytesAndCyclesAreErrors) {
    AllowError("Bson type is");
    AllowError("doesn't have the property");
    // In turn: a negative size, a size beyond the end, a size that ends inside its item, a string
    // length that is too large, one beyond the end, a date out of range, and a character cut
    // short.
    for (const char* hex : {"11 ffffffff", "11 09000000 0101", "11 01000000 07 01000000", "10 ffffffffff01", "10 05 61",
                            "0e ffffffffffffff7f", "04 e4b8"}) {
        EXPECT_THROW(static_cast<void>(ToObject<Core::Value>(Hex(hex))), Core::Error) << hex;
    }
    // An unknown tag ends the read, wherever it stands in a block; on its own it is none.
    for (const char* hex :
         {"11 04000000 00000000", "11 01000000 1c", "1b 06000000 04 676f6c64 ff", "1b 03000000 01 78 00"}) {
        EXPECT_THROW(static_cast<void>(ToObject<std::vector<Host::Matrix>>(Hex(hex))), Core::SerializationError) << hex;
        EXPECT_THROW(static_cast<void>(ToObject<Hero>(Hex(hex))), Core::SerializationError) << hex;
    }
    EXPECT_EQ(Reader(Hex("1c")).Decode(Core::TypeOf<Host::Matrix>()), Core::Value());

    Core::BinaryWriter nested;
    // Builds 100,000 lists one inside the other. Each takes 5 bytes, so the outermost states 5 *
    // 99,999 = 499,995 and the innermost 0: the sizes are right, and the depth alone is the error.
    for (int32_t left = 100'000; left > 0; --left) nested.Write<uint8_t>(0x11), nested.Write<int32_t>(5 * (left - 1));
    EXPECT_THROW(static_cast<void>(ToObject<Core::Value>(nested.Data())), Core::SerializationError);

    const auto hero = std::make_shared<Hero>();
    hero->next = hero;
    EXPECT_THROW(static_cast<void>(ToBson(hero)), Core::SerializationError);
    // Breaks the cycle, as the hero would otherwise own itself and never be freed.
    hero->next = nullptr;
}

}  // namespace
}  // namespace Framework::Logic::Bson
