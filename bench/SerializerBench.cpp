#include "Bench.h"
#include "Framework/Runtime/Logic/Bson/Bson.h"
#include "inventory.pb.h"

namespace {

namespace Bson = Framework::Logic::Bson;

struct Item {
    int32_t id = 0;
    int64_t owner = 0;
    std::string name;
    double weight = 0;
    bool bound = false;
    std::vector<int32_t> gems;
};
VELKO_RECORD(Item, id, owner, name, weight, bound, gems)

std::vector<Item> Inventory() {
    std::vector<Item> items;
    for (int32_t i = 0; i < 1000; ++i) {
        items.push_back(
            {i, i * 1'000'003LL, "Sword of level " + std::to_string(i), i / 7.0, i % 2 == 0, {i, 2 * i, 3 * i}});
    }
    return items;
}

void Ours(benchmark::State& state) {
    const auto items = Inventory();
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
    const auto items = Inventory();
    for (auto _ : state) benchmark::DoNotOptimize(Read(Write(items)));
}

const bool added =
    Bench::Add({.name = "serializer.round_trip", .peer = "protobuf", .goal = 1, .ours = Ours, .theirs = Theirs});

}  // namespace
