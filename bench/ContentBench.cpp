#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>

#include "Bench.h"
#include "backend/Server.h"
#include "core/crypto/Aes.h"
#include "host/delivery/AssetDelivery.h"
#include "host/system/Settings.h"
#include "pack/Publisher.h"

#include "support/TemporaryFolder.h"

namespace {

using Host::AssetDelivery;

constexpr int BundleCount = 16;
constexpr size_t BundleSize = size_t{16} << 20;

/// Half of one bundle: a download that held even one in memory would fail the row.
constexpr size_t MostHeapGrowth = BundleSize / 2;

size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Runs frames until the operation has succeeded, and gives how far the heap has grown at most.
size_t Finish(const Host::OperationHandle& handle) {
    const size_t before = HeapInUse();
    size_t most = before;
    while (!handle.IsDone()) {
        Bench::TheEngine().RunFrame();
        most = std::max(most, HeapInUse());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!handle.Succeeded()) throw Core::Error(handle.Failure());
    return most - before;
}

/// The published files and their server.
struct Site {
    Site() {
        const Pack::Keys keys = Pack::Keys::Make();
        Pack::Content content;
        for (int i = 0; i < BundleCount; ++i)
            content.Set(Core::Format("part{0}/data", i), Core::RandomBytes(BundleSize));
        catalog = Pack::Publisher(keys).WriteContent(content, folder / "published");
        server.ServeFolder("/", folder / "published");

        for (const auto& [name, value] : keys.PlayerSettings()) Host::Settings::Set(name, value);
        Host::Settings::Set("tls.caFile", folder.Write("root.pem", certificate.pem).string());
        AssetDelivery::SetRemoteFolder(server.Url("/"));
        Finish(AssetDelivery::UpdateCatalogs());
    }

    TemporaryFolder folder;
    Backend::Certificate certificate = Backend::Certificate::Make();
    Backend::Server server{{.certificate = certificate, .records = false}};
    Host::ContentCatalog catalog;
};

void Ours(benchmark::State& state, const Site&) {
    for (auto _ : state) {
        const size_t growth = Finish(AssetDelivery::DownloadDependenciesAsync("all", true));
        if (growth > MostHeapGrowth) state.SkipWithError(Core::Format("The heap grew by {0} bytes.", growth).c_str());
        state.PauseTiming();
        AssetDelivery::ClearCache();
        state.ResumeTiming();
    }
}

void Theirs(benchmark::State& state, const Site& site) {
    std::string addresses;
    // As OpenSSL lists them, in the order of their names: its hashing is as fast as ours, where coreutils' is slower.
    std::vector<std::pair<std::string, std::string>> files;
    for (const Host::CatalogBundle& bundle : site.catalog.bundles) {
        addresses += " " + site.server.Url("/" + bundle.name);
        files.emplace_back(Core::Path(bundle.name).filename().string(), bundle.sha256);
    }
    std::ranges::sort(files);
    std::string sums;
    for (const auto& [name, sha256] : files) sums += Core::Format("{0} *fetched/{1}\n", sha256, name);
    site.folder.Write("sums", sums);
    const std::string command = Core::Format(
        "cd '{0}' && curl --no-progress-meter --fail --noproxy '*' --cacert root.pem --parallel --parallel-max 4 "
        "--create-dirs --output-dir fetched --remote-name-all{1} && export LC_ALL=C && openssl dgst -sha256 -r "
        "fetched/* | "
        "cmp -s - sums",
        site.folder.Path(), addresses);
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl or the check of its hashes failed.");
        state.PauseTiming();
        std::filesystem::remove_all(site.folder / "fetched");
        state.ResumeTiming();
    }
}

template <void (*Side)(benchmark::State&, const Site&)>
void OnANewSite(benchmark::State& state) {
    Side(state, Site());
}

const bool added = Bench::Add({.name = "content.download",
                               .peer = "curl, then openssl dgst",
                               .goal = 0.8,
                               .ours = OnANewSite<Ours>,
                               .theirs = OnANewSite<Theirs>});

}  // namespace
