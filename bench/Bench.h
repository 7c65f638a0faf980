#pragma once

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "host/Engine.h"

namespace Bench {

/// One line of the table: our code and a peer, doing the same work in the same run.
struct Row {
    std::string name;
    std::string peer;
    double goal = 0;  ///< How many times as fast as the peer we mean to be; 0 when the row is about something else.
    void (*ours)(benchmark::State&) = nullptr;
    void (*theirs)(benchmark::State&) = nullptr;
    int64_t operations = 1;         ///< In each iteration of either side. The figures are for one.
    bool takesOverTheHost = false;  ///< Our side leaves its own scene running, so the row comes after all others.
    bool allocatesNothing = false;  ///< Its goal: our side's timed loop makes no heap allocation.
};

/// Answers true, so that it can be the initialiser of a static.
bool Add(Row row);

/// The headless engine that all rows share.
Host::Engine& TheEngine();

/// Reports the heap allocations that this thread makes while it lives. It stands just before the timed loop.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state);
    ~AllocationCount();

private:
    benchmark::State& m_state;
    uint64_t m_before;
};

}  // namespace Bench
