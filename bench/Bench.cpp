#include "Bench.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <thread>

#include <fmt/core.h>

#include "core/reflection/Json.h"
#include "core/text/Text.h"

#include "support/TemporaryFolder.h"

namespace {

thread_local uint64_t allocations = 0;
Host::Engine* engine = nullptr;

std::vector<Bench::Row>& Rows() {
    static std::vector<Bench::Row> rows;
    return rows;
}

struct Result {
    std::string name;
    std::string peer;
    double ours_ns = 0;
    double peer_ns = 0;
    std::optional<double> allocations;
};
VELKO_RECORD(Result, name, peer, ours_ns, peer_ns, allocations)

/// Keeps the fastest repetition of one side, which is the one least disturbed by the rest of the machine.
class Fastest : public benchmark::BenchmarkReporter {
public:
    static Run Of(void (*side)(benchmark::State&)) {
        benchmark::RegisterBenchmark("side", side)->UseRealTime()->MinTime(0.2)->Repetitions(3);
        Fastest fastest;
        benchmark::RunSpecifiedBenchmarks(&fastest);
        benchmark::ClearRegisteredBenchmarks();
        return fastest.m_run.value();
    }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) throw Core::Error(run.error_message);
            if (run.run_type != Run::RT_Iteration) continue;
            if (!m_run || run.GetAdjustedRealTime() < m_run->GetAdjustedRealTime()) m_run = run;
        }
    }

private:
    std::optional<Run> m_run;
};

Result Measure(const Bench::Row& row) {
    const auto operations = static_cast<double>(row.operations);
    const auto theirs = Fastest::Of(row.theirs);  // First, since our side may leave the host changed.
    const auto ours = Fastest::Of(row.ours);
    Result result{
        row.name, row.peer, ours.GetAdjustedRealTime() / operations, theirs.GetAdjustedRealTime() / operations, {}};
    if (ours.counters.contains("allocations")) result.allocations = ours.counters.at("allocations") / operations;
    return result;
}

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

bool Bench::Add(Row row) {
    Rows().push_back(std::move(row));
    return true;
}

Host::Engine& Bench::TheEngine() { return *engine; }

Bench::AllocationCount::AllocationCount(benchmark::State& state) : m_state(state), m_before(allocations) {}

Bench::AllocationCount::~AllocationCount() {
    const auto count = static_cast<double>(allocations - m_before);
    m_state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

int main(int argc, char** argv) {
    if (argc < 2) return fmt::print(stderr, "usage: velko-bench RESULT_FILE [part of a row's name]\n"), 2;
    // A process that has never had a second thread counts its references without atomic operations. The app always has
    // several, so every row runs as if the first row had started some.
    std::thread([] {}).join();
    const TemporaryFolder folder;
    Host::Engine shared({.dataFolder = folder.Path(), .resourceFolders = {VELKO_SOURCE_FOLDER "/assets"}});
    engine = &shared;

    constexpr auto columns = "{:<24}{:<28}{:>16}{:>16}{:>9}{:>7}{:>13}\n";
    fmt::print(columns, "row", "peer", "ours, ns", "peer, ns", "ratio", "goal", "allocations");
    std::vector<Bench::Row> rows;
    for (const bool last : {false, true})
        std::ranges::copy_if(Rows(), back_inserter(rows),
                             [last](const Bench::Row& row) { return row.takesOverTheHost == last; });
    std::vector<Result> results;
    for (const Bench::Row& row : rows) {
        if (argc > 2 && !Core::Contains(row.name, argv[2])) continue;
        const Result& result = results.emplace_back(Measure(row));
        fmt::print(columns, row.name, row.peer, Core::ToText(result.ours_ns, "N1"), Core::ToText(result.peer_ns, "N1"),
                   Core::ToText(result.peer_ns / result.ours_ns, "F2"), row.goal > 0 ? Core::ToText(row.goal) : "",
                   Core::ToText(result.allocations, "0.###"));
    }
    const Core::Value table = Core::Value::Box(results);
    Core::ReplaceFile(argv[1], Core::AsBytes(Core::Json::WriteIndented(table, Core::Json::Nulls::Omit) + '\n'));
}
