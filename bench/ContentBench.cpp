#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>
#include <openssl/evp.h>

#include "Bench.h"
#include "backend/Server.h"
#include "core/crypto/Aes.h"
#include "core/crypto/Digest.h"
#include "core/text/Text.h"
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
    /// A thread for each transfer at once, so that the server is not what limits them.
    Backend::Server server{{.certificate = certificate, .records = false, .threads = 4}};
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

/// The published bundles as TLS 1.3 brings them: in records of 16 KiB, each sealed with AES-256-GCM, the cipher that
/// curl, our download and the bench's server agree on.
class Sealed {
public:
    static constexpr size_t RecordBytes = 16 << 10;
    static constexpr size_t HeadBytes = 5;
    static constexpr size_t TagBytes = 16;

    struct Bundle {
        std::string name;
        std::string sha256;
        Core::Bytes records;  ///< Each its head, its sealed bytes and their content type, and its tag.
        size_t size = 0;
    };

    explicit Sealed(const Site& site) : m_key(Core::RandomBytes(32)), m_iv(Core::RandomBytes(12)) {
        for (const Host::CatalogBundle& bundle : site.catalog.bundles) {
            const Core::Bytes plain = Core::ReadFile(site.folder / "published" / bundle.name);
            Bundle& sealed = bundles.emplace_back(Core::Path(bundle.name).filename().string(), bundle.sha256);
            sealed.size = plain.size();
            uint64_t sequence = 0;
            for (size_t at = 0; at < plain.size(); at += RecordBytes) {
                Core::Bytes record(plain.begin() + static_cast<ptrdiff_t>(at),
                                   plain.begin() + static_cast<ptrdiff_t>(std::min(at + RecordBytes, plain.size())));
                record.push_back(23);  // The inner content type: application data.
                const uint8_t head[HeadBytes] = {23, 3, 3, static_cast<uint8_t>((record.size() + TagBytes) >> 8),
                                                 static_cast<uint8_t>((record.size() + TagBytes) & 0xFF)};
                sealed.records.insert(sealed.records.end(), head, head + HeadBytes);
                Seal(record, head, sequence++);
                sealed.records.insert(sealed.records.end(), record.begin(), record.end());
            }
        }
    }

    /// Opens a record into `into`, which has room for `RecordBytes + 1`, and gives how many bytes it holds without the
    /// content type.
    size_t Open(std::span<const uint8_t> record, uint64_t sequence, uint8_t* into) {
        int length = 0;
        const std::span<const uint8_t> sealed = record.subspan(HeadBytes, record.size() - HeadBytes - TagBytes);
        uint8_t tag[TagBytes];
        std::ranges::copy(record.last(TagBytes), tag);
        const bool opened =
            EVP_DecryptInit_ex(m_context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), Nonce(sequence).data()) &&
            EVP_DecryptUpdate(m_context.get(), nullptr, &length, record.data(), HeadBytes) &&
            EVP_DecryptUpdate(m_context.get(), into, &length, sealed.data(), static_cast<int>(sealed.size())) &&
            EVP_CIPHER_CTX_ctrl(m_context.get(), EVP_CTRL_GCM_SET_TAG, TagBytes, tag) &&
            EVP_DecryptFinal_ex(m_context.get(), nullptr, &length);
        if (!opened) throw Core::Error("A record does not open.");
        return sealed.size() - 1;
    }

    std::vector<Bundle> bundles;

private:
    [[nodiscard]] std::array<uint8_t, 12> Nonce(uint64_t sequence) const {
        std::array<uint8_t, 12> nonce;
        std::ranges::copy(m_iv, nonce.begin());
        for (size_t i = 0; i < 8; ++i) nonce[11 - i] ^= static_cast<uint8_t>(sequence >> (8 * i));
        return nonce;
    }

    void Seal(Core::Bytes& record, const uint8_t* head, uint64_t sequence) {
        int length = 0;
        uint8_t tag[TagBytes];
        const bool sealed =
            EVP_EncryptInit_ex(m_context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), Nonce(sequence).data()) &&
            EVP_EncryptUpdate(m_context.get(), nullptr, &length, head, HeadBytes) &&
            EVP_EncryptUpdate(m_context.get(), record.data(), &length, record.data(),
                              static_cast<int>(record.size())) &&
            EVP_EncryptFinal_ex(m_context.get(), nullptr, &length) &&
            EVP_CIPHER_CTX_ctrl(m_context.get(), EVP_CTRL_GCM_GET_TAG, TagBytes, tag);
        if (!sealed) throw Core::Error("A record cannot be sealed.");
        record.insert(record.end(), tag, tag + TagBytes);
    }

    Core::Bytes m_key;
    Core::Bytes m_iv;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

/// The machine's limit on one core for what a download does with each byte: the records opened, hashed and written to a
/// file, a piece of 256 KiB at a time, and checked against the catalog. Ours also receives them, and hands the writing
/// and hashing to a second thread.
void OneCore(benchmark::State& state, const Site& site) {
    constexpr size_t PieceBytes = 256 << 10;
    Sealed sealed(site);
    const Core::Path folder = site.folder / "opened";
    std::filesystem::create_directories(folder);
    Core::Bytes piece(PieceBytes + Sealed::RecordBytes + 1);
    for (auto _ : state) {
        for (const Sealed::Bundle& bundle : sealed.bundles) {
            Core::File file(folder / bundle.name, Core::File::Mode::Truncate);
            Core::Digest digest(Core::Digest::Algorithm::Sha256);
            size_t filled = 0;
            const auto flush = [&] {
                digest.Add(std::span(piece).first(filled));
                file.Write(std::span(piece).first(filled));
                filled = 0;
            };
            uint64_t sequence = 0;
            for (size_t at = 0; at < bundle.records.size();) {
                const size_t length =
                    Sealed::HeadBytes + (size_t{bundle.records[at + 3]} << 8 | bundle.records[at + 4]);
                if (filled > PieceBytes) flush();
                filled += sealed.Open(std::span(bundle.records).subspan(at, length), sequence++, piece.data() + filled);
                at += length;
            }
            flush();
            if (Core::ToHex(digest.Finish()) != bundle.sha256) state.SkipWithError("A bundle did not open as sent.");
        }
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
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

/// Within 1.2 of the limit.
const bool addedLimit = Bench::Add({.name = "content.download.core",
                                    .peer = "one core's limit",
                                    .goal = 0.84,
                                    .ours = OnANewSite<Ours>,
                                    .theirs = OnANewSite<OneCore>});

}  // namespace
