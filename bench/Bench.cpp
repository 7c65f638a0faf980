#include "Bench.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string_view>
#include <thread>

#include <fmt/core.h>
#include <malloc.h>

#include "core/reflection/Json.h"
#include "core/text/Text.h"

#include "support/Program.h"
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
    std::optional<double> goal;
    std::optional<double> allocations;
};
VELKO_RECORD(Result, name, peer, ours_ns, peer_ns, goal, allocations)

/// Keeps the fastest repetition of a side, which is the one least disturbed by the rest of the machine.
class Fastest : public benchmark::BenchmarkReporter {
public:
    /// Adds the repetitions of one more run of the side, each of at least that many seconds.
    void Run(void (*side)(benchmark::State&), int repetitions, double seconds) {
        benchmark::RegisterBenchmark("side", side)->UseRealTime()->MinTime(seconds)->Repetitions(repetitions);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::ClearRegisteredBenchmarks();
    }

    [[nodiscard]] const benchmark::BenchmarkReporter::Run& Best() const { return m_run.value(); }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) throw Core::Error(run.error_message);
            if (run.run_type != benchmark::BenchmarkReporter::Run::RT_Iteration) continue;
            if (!m_run || run.GetAdjustedRealTime() < m_run->GetAdjustedRealTime()) m_run = run;
        }
    }

private:
    std::optional<benchmark::BenchmarkReporter::Run> m_run;
};

/// The two sides take turns, so that both meet the same spells of load on a shared machine. A row whose side takes
/// over the host has its peer measured first and whole. Run once, each side runs one short turn, which measures
/// nothing but shows that the row works.
Result Measure(const Bench::Row& row, bool once) {
    const int turns = once ? 1 : 4;
    const double seconds = once ? 0.01 : 0.2;
    Fastest ours;
    Fastest theirs;
    if (row.takesOverTheHost) {
        theirs.Run(row.theirs, turns, seconds);
        ours.Run(row.ours, turns, seconds);
    } else {
        for (int turn = 0; turn < turns; ++turn) {
            ours.Run(row.ours, 1, seconds);
            theirs.Run(row.theirs, 1, seconds);
        }
    }
    const auto operations = static_cast<double>(row.operations);
    const auto& best = ours.Best();
    Result result{.name = row.name,
                  .peer = row.peer,
                  .ours_ns = best.GetAdjustedRealTime() / operations,
                  .peer_ns = theirs.Best().GetAdjustedRealTime() / operations};
    if (row.goal > 0) result.goal = row.goal;
    if (best.counters.contains("allocations")) result.allocations = best.counters.at("allocations") / operations;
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

/// With --once, every row runs briefly, and the program fails on a row that allocates where its goal is none. A row
/// that fails or throws ends the program with a failure either way.
int main(int argc, char** argv) {
    const bool once = argc > 1 && std::string_view(argv[1]) == "--once";
    argc -= once;
    argv += once;
    if (argc < 2) return fmt::print(stderr, "usage: velko-bench [--once] RESULT_FILE [part of a row's name]\n"), 2;
    // A process that has never had a second thread counts its references without atomic operations. The app always has
    // several, so every row runs as if the first row had started some.
    std::thread([] {}).join();
    const TemporaryFolder folder;
    Host::Engine shared(
        {.dataFolder = folder.Path(), .resourceFolders = {ProgramFolder() / VELKO_SOURCE_FOLDER "/assets"}});
    engine = &shared;

    constexpr auto columns = "{:<24}{:<28}{:>16}{:>16}{:>9}{:>7}{:>13}\n";
    fmt::print(columns, "row", "peer", "ours, ns", "peer, ns", "ratio", "goal", "allocations");
    std::vector<Bench::Row> rows;
    for (const bool last : {false, true})
        std::ranges::copy_if(Rows(), back_inserter(rows),
                             [last](const Bench::Row& row) { return row.takesOverTheHost == last; });
    std::vector<Result> results;
    std::vector<std::string> allocating;
    for (const Bench::Row& row : rows) {
        if (argc > 2 && !Core::Contains(row.name, argv[2])) continue;
        malloc_trim(0);  // What an earlier row freed goes back, so that its placement is not this row's.
        const Result& result = results.emplace_back(Measure(row, once));
        if (row.allocatesNothing && result.allocations.value_or(1) > 0) allocating.push_back(row.name);
        fmt::print(columns, row.name, row.peer, Core::ToText(result.ours_ns, "N1"), Core::ToText(result.peer_ns, "N1"),
                   Core::ToText(result.peer_ns / result.ours_ns, "F2"),
                   row.goal > 0 ? Core::ToText(row.goal, "0.##") : "", Core::ToText(result.allocations, "0.###"));
    }
    const Core::Value table = Core::Value::Box(results);
    Core::ReplaceFile(argv[1], Core::AsBytes(Core::Json::WriteIndented(table, Core::Json::Nulls::Omit) + '\n'));
    if (allocating.empty()) return 0;
    fmt::print(stderr, "These rows allocate, where their goal is no allocation: {}\n", Core::Join(allocating, ", "));
    return 1;
}
