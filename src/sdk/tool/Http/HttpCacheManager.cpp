#include "sdk/tool/Http/HttpCacheManager.h"

#include "core/Console.h"
#include "core/text/Text.h"
#include "host/system/Application.h"
#include "host/system/WorkerPool.h"
#include "sdk/tool/DataUtile.h"
#include "sdk/tool/VelkoLog.h"

template class Core::Singleton<Velko::Http::HttpCacheManager>;

namespace Velko::Http {
namespace {

std::vector<std::string> LinesOf(std::string_view text) {
    auto lines = Core::Split(Core::Replace(Core::WithoutByteOrderMark(text), "\r\n", "\n"), '\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

HttpCacheObject::HttpCacheObject(std::string url, bool cache)
    : Url(std::move(url)), filePath(HttpCacheManager::Instance().GetFIlePathByKey(Url)), m_cached(cache) {}

void HttpCacheObject::LoadCache() {
    constexpr std::string_view tag = "CacheLoad";
    m_cached = false;
    Core::Guarded(
        [&] {
            const auto bytes = Core::TryReadFile(filePath);
            if (!bytes) return;
            auto lines = LinesOf(Core::AsText(*bytes));
            if (lines.size() != fieldMax) {
                return VelkoLog::LogErrorFormat(VelkoLog::Tagged(tag), "load cache failed.len = {0}, url = {1}",
                                                lines.size(), Url);
            }
            Url = std::move(lines[0]);
            ETag = std::move(lines[1]);
            LastModified = std::move(lines[2]);
            responseData = std::move(lines[3]);
            m_cached = true;
        },
        [&](const std::exception& failure) { VelkoLog::LogError(tag, failure.what()); });
}

void HttpCacheObject::SaveCache() {
    if (Url.empty() || ETag.empty() || responseData.empty()) return;
    const auto self = shared_from_this();
    const std::lock_guard lock(m_lock);
    waitSaveData = Core::Format("{0}\n{1}\n{2}\n{3}\n", Url, ETag, LastModified, responseData);
    if (!std::exchange(m_writing, true)) Host::WorkerPool::Run(Core::Bind(self, &HttpCacheObject::TaskSave));
}

bool HttpCacheObject::waitSave() const {
    const std::lock_guard lock(m_lock);
    return m_writing;
}

void HttpCacheObject::TaskSave() {
    // Two entries of one URL share a file.
    static auto& filesLock = *new std::mutex;
    while (const auto content = TakeWaitSaveData()) {
        Core::Guarded(
            [&] {
                const std::lock_guard lock(filesLock);
                Core::ReplaceFile(filePath, Core::AsBytes(*content));
                m_cached = true;
            },
            [](const std::exception& failure) { VelkoLog::LogError("CacheSave", failure.what()); });
    }
}

std::optional<std::string> HttpCacheObject::TakeWaitSaveData() {
    const std::lock_guard lock(m_lock);
    m_writing = waitSaveData.has_value();
    return std::exchange(waitSaveData, std::nullopt);
}

HttpCacheManager::HttpCacheManager() : CachePath(Host::Application::PersistentDataPath() / "VelkoHttpCache") {
    std::error_code failure;
    std::filesystem::create_directories(CachePath, failure);
    if (failure) Core::Console::Error(Core::Format("HttpCacheManager init error = {0}", failure.message()));
}

HttpCacheManager::Entry HttpCacheManager::GetCache(const std::string& url) {
    const std::lock_guard lock(m_lock);
    Entry& entry = cacheMap[url];
    if (!entry) {
        entry = std::make_shared<HttpCacheObject>(url);
        entry->LoadCache();
    }
    return entry->cached() ? entry : nullptr;
}

void HttpCacheManager::AddCache(const Entry& entry) {
    if (!entry || entry->Url.empty()) return;
    const std::lock_guard lock(m_lock);
    cacheMap[entry->Url] = entry;
    entry->SaveCache();
}

void HttpCacheManager::SaveCache(const Entry& entry) const {
    if (entry) entry->SaveCache();
}

Core::Path HttpCacheManager::GetFIlePathByKey(std::string_view url) const {
    return CachePath / (GetMD5(url) + ".cache");
}

std::string HttpCacheManager::GetMD5(std::string_view text) { return DataUtile::GetMD5(text); }

}  // namespace Velko::Http
