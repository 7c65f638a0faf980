#include <nlohmann/json.hpp>

#include "Bench.h"
#include "Framework/Runtime/Logic/Bson/Bson.h"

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
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, id, owner, name, weight, bound, gems)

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

void Theirs(benchmark::State& state) {
    using nlohmann::json;
    const auto items = Inventory();
    for (auto _ : state) benchmark::DoNotOptimize(json::from_cbor(json::to_cbor(items)).get<std::vector<Item>>());
}

const bool added =
    Bench::Add({.name = "serializer.round_trip", .peer = "nlohmann CBOR", .goal = 2, .ours = Ours, .theirs = Theirs});

}  // namespace
