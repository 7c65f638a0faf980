#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Framework/Runtime/Basic/Base/Singleton.h"
#include "core/reflection/Reflection.h"
#include "host/store/DocumentStore.h"

namespace Framework {

enum class GameDbOp : int32_t { None, Insert, Update, Delete, UpOrInsert };
VELKO_ENUM(GameDbOp, None, Insert, Update, Delete, UpOrInsert)

struct GameDbOpCmd {
    GameDbOp op = GameDbOp::None;
    std::string colName;
    uint64_t id = 0;
    Host::Document doc;
};

/// The save database, "DB.bytes", under the password in the setting "save.password". Main thread only.
///
/// Saves are queued, and a thread writes them in order, one every `WriteInterval`. While a read, a drop or the host's
/// shutdown waits for it, it writes all that are left at once. A command that fails is logged and skipped.
/// While the database is not open, everything but `Init` and `DBPath` throws `InvalidOperationError`.
class GameDbMgr : public Singleton<GameDbMgr> {
public:
    static constexpr std::chrono::milliseconds WriteInterval{300};

    [[nodiscard]] static const Core::Path& DBPath();

    /// Opens the database, unless it is open, until the host shuts down. A failure is logged and answered with false;
    /// the file is left as it is, and a later call tries again.
    bool Init();

    /// Queues a snapshot of the object. It never waits for the disk.
    void SaveData(Core::Slot object, std::string colName, uint64_t id);

    template <class T>
    void SaveData(const T& object, std::string colName, uint64_t id) {
        SaveData(Core::Slot::Of(object), std::move(colName), id);
    }

    /// Sees every save queued before. Throws `IoError` when the file cannot tell.
    [[nodiscard]] bool ExistData(std::string_view colName, uint64_t id);

    /// Sees every save queued before. Null, with an error line, when the document is missing or unreadable.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetData(std::string_view colName, uint64_t id) {
        auto object = std::make_shared<T>();
        return GetData(Core::Slot::Of(*object), colName, id) ? object : nullptr;
    }

    /// The same into an object, which is partly filled when the answer is false.
    [[nodiscard]] bool GetData(Core::Slot object, std::string_view colName, uint64_t id);

    void DropAllCollection();

private:
    friend Singleton;
    GameDbMgr() = default;

    void RequireInit(std::string_view complaint) const;

    /// Waits until the writer has nothing left. As only this thread queues, the database is then the caller's.
    Host::DocumentStore& Drained();
    void Close();

    void WriteLoop();
    void Write(const std::vector<GameDbOpCmd>& commands);
    void Execute(const GameDbOpCmd& command);

    std::optional<Host::DocumentStore> _database;
    std::thread _writeThread;

    /// Guards what follows, and is not held while the disk works. A read needs it no longer than `Drained` does: that
    /// returns once the writer is idle with nothing queued, and as only the caller's thread queues, the writer leaves
    /// the file alone until the read is over. The tests read amid a backlog of writes under ThreadSanitizer too.
    std::mutex _writeLocker;
    std::condition_variable _changed;
    std::deque<GameDbOpCmd> _cmdQueue;
    bool _writing = false;
    bool _awaited = false;
    bool _requireQuit = false;
};

}  // namespace Framework

extern template class Core::Singleton<Framework::GameDbMgr>;
