#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"
#include "core/io/File.h"

namespace Velko::Http {

/// The stored response of one URL: a file of four lines, so none of the values may hold a line break.
/// It must be owned by a `shared_ptr`, and be changed and saved by one thread at a time.
class HttpCacheObject : public std::enable_shared_from_this<HttpCacheObject> {
public:
    static constexpr size_t fieldMax = 4;

    explicit HttpCacheObject(std::string url, bool cache = false);

    /// A file that cannot be read or has another number of lines is logged, and leaves the values as they are.
    void LoadCache();

    /// Has a worker replace the file, whole or not at all; a failure is logged. All saves that are asked for during a
    /// write end in one further write. Nothing is written without a URL, an ETag and a body.
    void SaveCache();

    /// Whether the entry has been read from its file or written to it.
    [[nodiscard]] bool cached() const { return m_cached; }

    /// Whether a write is running.
    [[nodiscard]] bool waitSave() const;

    std::string Url;
    std::string ETag;
    std::string LastModified;
    std::string responseData;
    const Core::Path filePath;

private:
    void TaskSave();

    /// The content to write next. None ends the write.
    std::optional<std::string> TakeWaitSaveData();

    std::atomic<bool> m_cached;
    mutable std::mutex m_lock;
    std::optional<std::string> waitSaveData;
    bool m_writing = false;
};

/// Responses kept on disk for the game, which decides what to keep. For any thread.
class HttpCacheManager : public Core::Singleton<HttpCacheManager> {
public:
    using Entry = std::shared_ptr<HttpCacheObject>;

    /// Null unless the entry holds data. A URL's file is read at most once in a process.
    [[nodiscard]] Entry GetCache(const std::string& url);

    /// Makes it the entry of its URL, and writes it. No entry, and one without a URL, is ignored.
    void AddCache(const Entry& entry);

    /// Both write the entry, if there is one.
    void SaveCache(const Entry& entry) const;
    void AddSave(const Entry& entry) const { SaveCache(entry); }

    [[nodiscard]] Core::Path GetFIlePathByKey(std::string_view url) const;
    [[nodiscard]] static std::string GetMD5(std::string_view text);

    const Core::Path CachePath;

private:
    friend Singleton;

    HttpCacheManager();

    std::mutex m_lock;
    std::unordered_map<std::string, Entry> cacheMap;
};

}  // namespace Velko::Http

extern template class Core::Singleton<Velko::Http::HttpCacheManager>;
