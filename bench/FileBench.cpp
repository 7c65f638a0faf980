/*
 * Times two ways of writing files whose cost could grow with the size of the job. One row replaces
 * a file in a folder of 100,000 others, against the bare system calls for the same steps. The
 * other publishes one large catalog against ten small ones with as many bundles in total, through
 * the same function on both sides.
 */
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "Bench.h"
#include "core/crypto/Aes.h"
#include "core/io/File.h"
#include "core/text/Format.h"
#include "pack/Publisher.h"

#include "support/TemporaryFolder.h"

namespace {

constexpr int CrowdSize = 100'000;
constexpr size_t ContentSize = 4096;

/// A folder of that many files, made once for both sides.
const TemporaryFolder& Crowded() {
    static const auto& folder = *[] {
        auto* made = new TemporaryFolder;
        for (int i = 0; i < CrowdSize; ++i) Core::File(*made / Core::Format("f{0}", i), Core::File::Mode::Truncate);
        return made;
    }();
    return folder;
}

void Replace(benchmark::State& state) {
    // The first call of Crowded makes all the files, so it has to stay outside the timed loop.
    const Core::Path target = Crowded() / "target";
    const Core::Bytes content(ContentSize, 7);
    for (auto _ : state) Core::ReplaceFile(target, content);
}

void Check(bool holds) {
    if (!holds) throw Core::IoError(Core::Format("A write by hand failed: {0}.", std::strerror(errno)));
}

/// The same steps, with nothing around them.
void ReplaceByHand(benchmark::State& state) {
    const Core::Path folder = Crowded().Path();
    const std::string target = folder / "target";
    // In the same folder as the target, because a rename is atomic only within one file system.
    const std::string temporary = folder / "target.tmp";
    const Core::Bytes content(ContentSize, 7);
    for (auto _ : state) {
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        Check(file >= 0);
        Check(write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size()));
        // Synced before the rename, so that after a crash the target's name cannot stand for
        // content that never reached the disk.
        Check(fsync(file) == 0 && close(file) == 0);
        Check(rename(temporary.c_str(), target.c_str()) == 0);
        // The rename changes the folder, not the file, so it is the folder that has to be synced
        // to make it last.
        const int parent = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        Check(parent >= 0 && fsync(parent) == 0 && close(parent) == 0);
    }
}

constexpr int CatalogSize = 10'000;
constexpr int Parts = 10;

/// Bundles of one small file each.
Pack::Content ContentOf(int bundles) {
    Pack::Content content;
    for (int i = 0; i < bundles; ++i) content.Set(Core::Format("b{0}/data", i), Core::RandomBytes(64));
    return content;
}

/// Each catalog into a folder of its own, which is removed again untimed.
void Publish(benchmark::State& state, int catalogs, int bundles) {
    // Filled before the loop, so that making the random bytes is not timed.
    std::vector<Pack::Content> contents;
    for (int i = 0; i < catalogs; ++i) contents.push_back(ContentOf(bundles));
    const TemporaryFolder folder;
    const Pack::Publisher publisher(Pack::Keys::Make());
    for (auto _ : state) {
        for (size_t i = 0; i < contents.size(); ++i) {
            // Each catalog is written by a fresh copy of the publisher, with the keys made once
            // above.
            static_cast<void>(Pack::Publisher(publisher).WriteContent(contents[i], folder / std::to_string(i)));
        }
        state.PauseTiming();
        for (size_t i = 0; i < contents.size(); ++i) std::filesystem::remove_all(folder / std::to_string(i));
        state.ResumeTiming();
    }
}

// The goals let ours take about 1.5 times as long as the calls by hand, and one large catalog
// about 1.2 times as long as ten small ones. Both sides of the second row publish 10,000 bundles,
// so its figures are for one bundle.
const bool added[] = {
    Bench::Add({.name = "file.replace_in_crowd",
                .peer = "write, fsync, rename, fsync by hand",
                .goal = 0.67,
                .ours = Replace,
                .theirs = ReplaceByHand}),
    Bench::Add({.name = "content.publish",
                .peer = "ten catalogs of a tenth",
                .goal = 0.83,
                .ours = [](benchmark::State& state) { Publish(state, 1, CatalogSize); },
                .theirs = [](benchmark::State& state) { Publish(state, Parts, CatalogSize / Parts); },
                .operations = CatalogSize}),
};

}  // namespace
