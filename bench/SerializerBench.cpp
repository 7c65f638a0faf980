/*
 * Times a round trip of inventory records, from structs to bytes and back, through the Bson
 * serializer. It is compared with protobuf, and with a hand-written writer and reader for the same
 * bytes. The hand-written pair is checked against the serializer before its timing starts, so it
 * cannot win by handling a different format. Each side begins and ends with the same vector of
 * structs.
 */
#include "Bench.h"
#include "Framework/Runtime/Logic/Bson/Bson.h"
#include "inventory.pb.h"

namespace {

namespace Bson = Framework::Logic::Bson;

struct Item {
    // Lets Minimal compare whole inventories. The weights are compared exactly, so each double
    // must come back bit for bit.
    bool operator==(const Item&) const = default;

    int32_t id = 0;
    int64_t owner = 0;
    std::string name;
    double weight = 0;
    bool bound = false;
    std::vector<int32_t> gems;
};
// MinimalWriter repeats these names in this order, so a change here must be made there too, or its
// byte comparison fails.
VELKO_RECORD(Item, id, owner, name, weight, bound, gems)

std::vector<Item> Inventory(int32_t count = 1000) {
    std::vector<Item> items;
    for (int32_t i = 0; i < count; ++i) {
        // Item 3 has owner 3,000,009, weight 3/7, bound false and gems 3, 6, 9. The LL suffix
        // matters: at item 99,999 the owner is 99,999,299,997, which does not fit in 32 bits.
        items.push_back(
            {i, i * 1'000'003LL, "Sword of level " + std::to_string(i), i / 7.0, i % 2 == 0, {i, 2 * i, 3 * i}});
    }
    return items;
}

template <int32_t RecordCount = 1000>
void Ours(benchmark::State& state) {
    const auto items = Inventory(RecordCount);
    // Writing, reading and destroying the result are all timed; building the records is not.
    for (auto _ : state) benchmark::DoNotOptimize(Bson::ToObject<std::vector<Item>>(*Bson::ToBson(items)));
}

/// The peer maps the same structs to its messages and back, as a game that kept its own records would.
std::string Write(const std::vector<Item>& items) {
    Bench::Inventory message;
    for (const Item& item : items) {
        auto& out = *message.add_items();
        out.set_id(item.id);
        out.set_owner(item.owner);
        out.set_name(item.name);
        out.set_weight(item.weight);
        out.set_bound(item.bound);
        out.mutable_gems()->Add(item.gems.begin(), item.gems.end());
    }
    return message.SerializeAsString();
}

std::vector<Item> Read(const std::string& bytes) {
    Bench::Inventory message;
    if (!message.ParseFromString(bytes)) throw Core::Error("the peer could not read its own bytes");
    std::vector<Item> items;
    items.reserve(static_cast<size_t>(message.items_size()));
    for (const auto& in : message.items()) {
        items.push_back(
            {in.id(), in.owner(), in.name(), in.weight(), in.bound(), {in.gems().begin(), in.gems().end()}});
    }
    return items;
}

void Theirs(benchmark::State& state) {
    // The default of 1,000 records matches that of Ours, so the two sides must change together.
    const auto items = Inventory();
    for (auto _ : state) benchmark::DoNotOptimize(Read(Write(items)));
}

const bool added =
    Bench::Add({.name = "serializer.round_trip", .peer = "protobuf", .goal = 1, .ours = Ours<>, .theirs = Theirs});

/// The least that writing these records in the serializer's bytes takes: each member's name, tag and payload in
/// order, and each block's length written into the gap left in front of it.
class MinimalWriter {
public:
    // Hands the output away at the end, so use a new writer for each call.
    Core::Bytes Write(const std::vector<Item>& items) {
        Block(Bson::ValueType::Array, [&] {
            for (const Item& item : items) Block(Bson::ValueType::Object, [&] { Members(item); });
        });
        return m_output.Take();
    }

private:
    void Members(const Item& item) {
        Named("id", Bson::ValueType::Int, item.id);
        Named("owner", Bson::ValueType::Int64, item.owner);
        // A string has no block: its text follows the tag with its own length in front, as
        // WriteString puts it.
        Name("name", Bson::ValueType::String);
        m_output.WriteString(item.name);
        Named("weight", Bson::ValueType::Double, item.weight);
        Named("bound", Bson::ValueType::Bool, item.bound);
        Name("gems", Bson::ValueType::Array);
        // Name has already written the array's tag, so the block gets none; otherwise the tag
        // would stand there twice.
        Block(std::nullopt, [&] {
            for (const int32_t gem : item.gems) {
                m_output.Write<Bson::ValueType>(Bson::ValueType::Int);
                m_output.Write<int32_t>(gem);
            }
        });
    }

    void Name(std::string_view name, Bson::ValueType tag) {
        m_output.WriteString(name);
        m_output.Write<Bson::ValueType>(tag);
    }

    // T comes from the struct's member, so the width of the payload follows its type: changing id
    // to 64 bits would change the bytes.
    template <class T>
    void Named(std::string_view name, Bson::ValueType tag, T value) {
        Name(name, tag);
        m_output.Write<T>(value);
    }

    void Block(std::optional<Bson::ValueType> tag, const auto& writeContent) {
        if (tag) m_output.Write<Bson::ValueType>(*tag);
        // Kept as an offset rather than a pointer, so it stays right while the output grows and
        // while blocks nest inside one another.
        const size_t gap = m_output.Size();
        m_output.Write<int32_t>(0);
        writeContent();
        // The length counts neither the tag nor itself. Three gems take 5 bytes each, so with the
        // gap at 10 the output ends at 29, and 29 - 10 - 4 gives 15.
        m_output.Overwrite<int32_t>(gap, static_cast<int32_t>(m_output.Size() - gap - sizeof(int32_t)));
    }

    Core::BinaryWriter m_output;
};

/// The least that reading them back takes, as a reader of outside bytes must: each tag checked, each block's length
/// held to what is left, members found by name in any order, and a name that the record lacks refused.
class MinimalReader {
public:
    static std::vector<Item> Read(Core::ByteView bytes) {
        Core::BinaryReader input(bytes);
        Core::BinaryReader list = Block(input, Bson::ValueType::Array);
        std::vector<Item> items;
        while (!list.AtEnd()) {
            Core::BinaryReader record = Block(list, Bson::ValueType::Object);
            // The record is filled in place, and its reference is finished with before the next
            // emplace_back can move the vector.
            Members(record, items.emplace_back());
        }
        return items;
    }

private:
    // Members that the bytes leave out keep the defaults from Item, and a member that comes twice
    // takes the later value.
    static void Members(Core::BinaryReader& record, Item& item) {
        while (!record.AtEnd()) {
            const std::string_view name = Core::AsText(record.ReadBytes(record.Read7BitLength()));
            if (name == "id") {
                item.id = Number<int32_t>(record, Bson::ValueType::Int);
            } else if (name == "owner") {
                item.owner = Number<int64_t>(record, Bson::ValueType::Int64);
            } else if (name == "name") {
                Expect(record, Bson::ValueType::String);
                item.name = Core::AsText(record.ReadBytes(record.Read7BitLength()));
            } else if (name == "weight") {
                item.weight = Number<double>(record, Bson::ValueType::Double);
            } else if (name == "bound") {
                item.bound = Number<bool>(record, Bson::ValueType::Bool);
            } else if (name == "gems") {
                Core::BinaryReader gems = Block(record, Bson::ValueType::Array);
                // Without this, a second list of gems in the same record would be appended to the
                // first.
                item.gems.clear();
                // A gem is one byte of tag and four of value, so 15 remaining bytes reserve room
                // for 3. The reserve follows from the size of the block, not from a count that the
                // input claims.
                item.gems.reserve(gems.Remaining() / (1 + sizeof(int32_t)));
                while (!gems.AtEnd()) item.gems.push_back(Number<int32_t>(gems, Bson::ValueType::Int));
            } else {
                throw Core::SerializationError("The record has no such member.");
            }
        }
    }

    static void Expect(Core::BinaryReader& input, Bson::ValueType tag) {
        if (input.Read<Bson::ValueType>() != tag) throw Core::SerializationError("A value has another tag.");
    }

    template <class T>
    static T Number(Core::BinaryReader& input, Bson::ValueType tag) {
        Expect(input, tag);
        return input.Read<T>();
    }

    static Core::BinaryReader Block(Core::BinaryReader& input, Bson::ValueType tag) {
        Expect(input, tag);
        const auto length = input.Read<int32_t>();
        // Must come before the cast below, which would turn -1 into an enormous size.
        if (length < 0) throw Core::SerializationError("A block has a negative length.");
        // The new reader sees this block alone, so its AtEnd marks the end of the block, while the
        // outer reader moves on to whatever follows.
        return Core::BinaryReader(input.ReadBytes(static_cast<size_t>(length)));
    }
};

template <int32_t RecordCount>
void Minimal(benchmark::State& state) {
    const auto items = Inventory(RecordCount);
    // Both checks run before the loop, so they cost no measured time. This one demands equal
    // bytes, which also fixes the order of the members.
    if (MinimalWriter().Write(items) != *Bson::ToBson(items)) {
        return state.SkipWithError("The minimal writer does not write the serializer's bytes.");
    }
    // Reads the serializer's own output rather than the minimal writer's, so the reader is tested
    // independently.
    if (MinimalReader::Read(*Bson::ToBson(items)) != items) {
        return state.SkipWithError("The minimal reader does not read the serializer's bytes.");
    }
    for (auto _ : state) benchmark::DoNotOptimize(MinimalReader::Read(MinimalWriter().Write(items)));
}

// About 0.83, which corresponds to taking 20% longer than the minimal pair.
constexpr double WithinAFifth = 1 / 1.2;

// The same comparison at two sizes, with each side instantiated for the same record count.
const bool addedLimit[] = {
    Bench::Add({.name = "serializer.limit",
                .peer = "minimal, same bytes, 1,000",
                .goal = WithinAFifth,
                .ours = Ours<1'000>,
                .theirs = Minimal<1'000>}),
    Bench::Add({.name = "serializer.limit.100000",
                .peer = "minimal, same bytes, 100,000",
                .goal = WithinAFifth,
                .ours = Ours<100'000>,
                .theirs = Minimal<100'000>}),
};

}  // namespace
