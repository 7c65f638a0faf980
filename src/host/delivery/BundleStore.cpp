#include "host/delivery/BundleStore.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "core/ScopeExit.h"
#include "core/crypto/Digest.h"
#include "host/delivery/CatalogSet.h"
#include "host/loop/Wait.h"
#include "host/net/Http.h"

namespace Host::BundleStore {
namespace {

constexpr int MostTransfersAtOnce = 4;
constexpr int64_t BytesReadInAFrame = 4 << 20;
constexpr int32_t RangeNotSatisfiable = 416;

Core::Digest NewDigest() { return Core::Digest(Core::Digest::Algorithm::Sha256); }

Core::Path PartFile(const ResourceLocation& bundle) { return Core::Path(bundle.cacheFile) += ".part"; }

/// 0 when there is no such file.
int64_t SizeOf(const Core::Path& file) {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(file, missing);
    return missing ? 0 : static_cast<int64_t>(size);
}

/// A part that is as long as the whole, and was not taken, is of no use.
int64_t ResumableBytes(const ResourceLocation& bundle) {
    const int64_t size = SizeOf(PartFile(bundle));
    return size < bundle.size ? size : 0;
}

/// Hands over the file's first `size` bytes, or as many as it has, piece by piece.
Routine ReadAcrossFrames(Core::Path path, int64_t size, Core::Delegate<void(Core::ByteView)> take) {
    Core::File file(std::move(path), Core::File::Mode::Read);
    Core::Bytes buffer(static_cast<size_t>(std::min(size, BytesReadInAFrame)));
    for (auto left = static_cast<size_t>(size); left > 0;) {
        const size_t count = file.Read(std::span(buffer).first(std::min(left, buffer.size())));
        if (count == 0) break;
        take(std::span(buffer).first(count));
        if ((left -= count) > 0) co_await NextFrame();
    }
}

/// Appends a body to the part file, and hashes it. What arrives is handed on a few hundred KiB at a time to a thread of
/// the sink's own, which writes and hashes each piece while the next arrives, so that the network's thread only
/// decrypts. A piece waits while the one before it is being written, which bounds the memory and slows a transfer to
/// what the disk takes. A transfer that breaks off leaves what it had in the file when the sink goes, so that it can be
/// resumed from there.
class PartSink final : public HttpSink {
public:
    PartSink(Location bundle, std::shared_ptr<TransferProgress> progress)
        : m_bundle(std::move(bundle)), m_progress(std::move(progress)) {}
    PartSink(const PartSink&) = delete;
    PartSink& operator=(const PartSink&) = delete;

    ~PartSink() override { Settle(); }

    /// Once the transfer has ended: writes what is left, and lets the file go.
    void Settle() {
        {
            const std::scoped_lock lock(m_lock);
            m_closed = true;
        }
        m_changed.notify_all();
        if (m_writer.joinable()) m_writer.join();
        try {
            if (m_file && !m_failure) m_file->Write(m_filling);
        } catch (const Core::IoError&) {  // What is not in the file is fetched again.
        }
        m_file.reset();
    }

    /// On the network's thread, as are `Write` and `End`.
    void Begin(uint64_t offset) override {
        WaitForTheWriter();
        if (offset == 0) {
            m_digest = NewDigest();
            m_size = 0;
        }
        m_file.emplace(PartFile(*m_bundle), offset == 0 ? Core::File::Mode::Truncate : Core::File::Mode::Append);
        m_filling.clear();
        m_filling.reserve(WrittenAtOnce);
    }

    void Write(Core::ByteView bytes) override {
        if (m_filling.size() + bytes.size() > WrittenAtOnce) HandOn();
        m_filling.insert(m_filling.end(), bytes.begin(), bytes.end());
        Tally(bytes.size());
    }

    void End() override {
        HandOn();
        WaitForTheWriter();
    }

    /// For bytes that are in the file already, before the transfer begins.
    void Count(Core::ByteView bytes) {
        m_digest.Add(bytes);
        Tally(bytes.size());
    }

    [[nodiscard]] int64_t Size() const { return m_size; }

    /// After `End`.
    [[nodiscard]] bool EndsRight() {
        return m_size == m_bundle->size && Core::ToHex(m_digest.Finish()) == m_bundle->sha256;
    }

private:
    static constexpr size_t WrittenAtOnce = 256 << 10;

    /// The progress never falls, not even when the file starts afresh.
    void Tally(size_t count) {
        m_size += static_cast<int64_t>(count);
        m_progress->downloaded = std::max<int64_t>(m_progress->downloaded, m_progress->total - m_bundle->size + m_size);
    }

    /// Until no piece is being written, and then throws what writing an earlier one met.
    std::unique_lock<std::mutex> WaitForTheWriter() {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return !m_handed; });
        if (m_failure) std::rethrow_exception(m_failure);
        return lock;
    }

    void HandOn() {
        if (!m_writer.joinable()) m_writer = std::thread(&PartSink::WriteHanded, this);
        std::unique_lock lock = WaitForTheWriter();
        m_handed = std::exchange(m_filling, std::move(m_spare));
        m_filling.clear();
        lock.unlock();
        m_changed.notify_all();
    }

    /// The writer's thread, until the sink goes.
    void WriteHanded() {
        for (std::unique_lock lock(m_lock);;) {
            m_changed.wait(lock, [this] { return m_handed || m_closed; });
            if (!m_handed) return;
            lock.unlock();
            try {
                if (!m_failure) {
                    m_file->Write(*m_handed);
                    m_digest.Add(*m_handed);
                }
            } catch (const Core::IoError&) {
                m_failure = std::current_exception();
            }
            lock.lock();
            m_spare = std::move(*m_handed);
            m_handed.reset();
            m_changed.notify_all();
        }
    }

    Location m_bundle;
    std::shared_ptr<TransferProgress> m_progress;
    std::optional<Core::File> m_file;
    Core::Bytes m_filling;
    Core::Digest m_digest = NewDigest();
    int64_t m_size = 0;

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::optional<Core::Bytes> m_handed;  ///< The piece being written, which the writer's alone until it is done.
    Core::Bytes m_spare;
    std::exception_ptr m_failure;
    bool m_closed = false;
    std::thread m_writer;
};

Routine Fetch(Location bundle, std::shared_ptr<TransferProgress> progress) {
    std::filesystem::create_directories(bundle->cacheFile.parent_path());
    for (;;) {
        const auto sink = std::make_shared<PartSink>(bundle, progress);
        if (const int64_t kept = ResumableBytes(*bundle)) {
            co_await ReadAcrossFrames(PartFile(*bundle), kept, Core::Bind(sink, &PartSink::Count));
        }
        const auto resumeFrom = static_cast<uint64_t>(sink->Size());
        const HttpResponse response = co_await Http::Send({.url = CatalogSet::Instance().AddressOf(*bundle),
                                                           .sink = sink,
                                                           .resumeFrom = resumeFrom,
                                                           .sizeLimit = static_cast<uint64_t>(bundle->size)});
        sink->Settle();
        if (response.Succeeded() && sink->EndsRight()) break;
        if (!response.Succeeded() && response.status != RangeNotSatisfiable) throw DeliveryError(response.error);

        // When the transfer was resumed, the fault may lie in the earlier part: one more try, from the start.
        std::filesystem::remove(PartFile(*bundle));
        if (resumeFrom == 0) throw DeliveryError("It is not what the catalog says.");
    }
    std::filesystem::rename(PartFile(*bundle), bundle->cacheFile);
}

struct Transfer {
    std::shared_ptr<TransferProgress> progress = std::make_shared<TransferProgress>();
    std::string failure;
    Core::Task<> ended;
    Core::Scope running;
};

struct Store {
    std::map<Core::Path, std::weak_ptr<Transfer>> transfers;
    std::map<std::string, std::weak_ptr<OpenBundle>> open;
    int running = 0;
};

Store& TheStore() {
    static auto& store = *new Store;
    return store;
}

Core::Task<> RunTransfer(Transfer* transfer, Location bundle) {
    co_await transfer->running.Join();
    const Core::ScopeExit forget([&] { TheStore().transfers.erase(bundle->cacheFile); });
    co_await Until([] { return TheStore().running < MostTransfersAtOnce; });
    ++TheStore().running;
    const Core::ScopeExit makeRoom([] { --TheStore().running; });
    try {
        co_await Fetch(bundle, transfer->progress);
    } catch (...) {
        const std::exception& failure = Core::CurrentFailure();
        transfer->failure = Core::Format("\"{0}\" could not be downloaded. {1}", bundle->primaryKey, failure.what());
    }
}

std::shared_ptr<Transfer> TransferOf(const Location& bundle) {
    std::weak_ptr<Transfer>& known = TheStore().transfers[bundle->cacheFile];
    if (auto transfer = known.lock()) return transfer;
    auto transfer = std::make_shared<Transfer>();
    known = transfer;
    transfer->progress->total = MissingBytes(*bundle);
    transfer->ended = RunTransfer(transfer.get(), bundle);
    return transfer;
}

/// Leaves `open` as it is when the file is not what the catalog says.
Routine ReadIfSound(OpenBundle* open, Location bundle) {
    const Core::Path path = bundle->IsRemote() ? bundle->cacheFile.string() : CatalogSet::Instance().AddressOf(*bundle);
    if (SizeOf(path) != bundle->size) co_return;

    Core::Bytes bytes;
    bytes.reserve(static_cast<size_t>(bundle->size));
    Core::Digest digest = NewDigest();
    co_await ReadAcrossFrames(path, bundle->size, [&](Core::ByteView piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        digest.Add(piece);
    });
    if (Core::ToHex(digest.Finish()) == bundle->sha256) open->bundle = std::make_unique<AssetBundle>(std::move(bytes));
}

Core::Task<> Read(OpenBundle* open, Location bundle) {
    co_await open->reading.Join();
    co_await ReadIfSound(open, bundle);
    if (!open->bundle && bundle->IsRemote()) {
        Core::Console::Warning(Core::Format("AssetDelivery: \"{0}\" is damaged in the cache.", bundle->primaryKey));
        std::filesystem::remove(bundle->cacheFile);
        co_await Download({bundle});
        co_await ReadIfSound(open, bundle);
    }
    if (!open->bundle) throw DeliveryError(Core::Format("\"{0}\" is missing or damaged.", bundle->primaryKey));
}

}  // namespace

Locations BundlesOf(const Locations& locations) {
    Locations bundles;
    std::set<Location> seen;
    for (const Location& location : locations) {
        const bool isBundle = location->kind == ResourceLocation::Kind::Bundle;
        for (const Location& bundle : isBundle ? Locations{location} : location->bundles) {
            if (seen.insert(bundle).second) bundles.push_back(bundle);
        }
    }
    return bundles;
}

int64_t MissingBytes(const ResourceLocation& bundle) {
    if (!bundle.IsRemote() || SizeOf(bundle.cacheFile) == bundle.size) return 0;
    return bundle.size - ResumableBytes(bundle);
}

Routine Download(Locations bundles, std::shared_ptr<Operation> reportTo) {
    std::vector<std::shared_ptr<Transfer>> transfers;
    for (const Location& bundle : bundles) {
        if (MissingBytes(*bundle) == 0) continue;
        transfers.push_back(TransferOf(bundle));
        if (reportTo) reportTo->transfers.push_back(transfers.back()->progress);
    }
    for (const auto& transfer : transfers) co_await transfer->ended;
    for (const auto& transfer : transfers) {
        if (!transfer->failure.empty()) throw DeliveryError(transfer->failure);
    }
}

std::shared_ptr<OpenBundle> Open(const Location& bundle) {
    std::weak_ptr<OpenBundle>& known = TheStore().open[bundle->sha256];
    if (auto open = known.lock(); open && !open->ready.HasFailed()) return open;
    auto open = std::make_shared<OpenBundle>();
    known = open;
    open->sha256 = bundle->sha256;
    open->ready = Read(open.get(), bundle);
    return open;
}

void Drop(const ResourceLocation& bundle) {
    std::filesystem::remove(bundle.cacheFile);
    if (!TheStore().transfers.contains(bundle.cacheFile)) std::filesystem::remove(PartFile(bundle));
}

void KeepOnly(const Locations& bundles, const Core::Path& folder) { KeepOnly(bundles, folder, {}); }

void KeepOnly(const Locations& bundles, const Core::Path& folder, const Locations& wholeOnly) {
    std::set<Core::Path> named;
    for (const Location& bundle : bundles) named.insert(bundle->cacheFile);
    std::set<Core::Path> namedWhole = named;
    for (const Location& bundle : wholeOnly) namedWhole.insert(bundle->cacheFile);
    std::error_code ignored;  // What cannot be removed now is tried again after the next download.
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        const Core::Path whole = folder / file.path().stem();
        const bool isPart = file.path().extension() == ".part";
        const bool kept = (isPart ? named : namedWhole).contains(whole) || TheStore().transfers.contains(whole);
        if (!kept) std::filesystem::remove(file, ignored);
    }
}

}  // namespace Host::BundleStore
