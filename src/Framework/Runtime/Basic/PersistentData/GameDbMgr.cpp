/*
 * Keeps game data in a document database that a thread of its own writes. A save queues a
 * document; the writer takes one command per interval, or the whole backlog when a reader waits or
 * the game ends. Reads and the dropping of collections first wait until the queue is empty and the
 * writer idle, so they see earlier saves. `Init` must succeed before any other data call. Shutdown
 * lets the writer finish the queue, then closes the database.
 */
#include "Framework/Runtime/Basic/PersistentData/GameDbMgr.h"

#include <iterator>

#include "Framework/Runtime/Basic/PersistentData/AppFolders.h"
#include "Log/Runtime/VLog.h"
#include "core/RepeatedFailure.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"

template class Core::Singleton<Framework::GameDbMgr>;

namespace Framework {
namespace {

constexpr std::string_view ClassName = "GameDbMgr";

// When the app's folders cannot be found, the failure is logged and the host's data path is used,
// so the database still has a place.
Core::Path FilesFolder() {
    try {
        return AppFolders::Query().filesDir;
    } catch (...) {
        VLog::LogException(Core::CurrentFailure());
        return Host::Application::PersistentDataPath();
    }
}

}  // namespace

const Core::Path& GameDbMgr::DBPath() {
    // Allocated once and never freed, so the path stays valid however late in the shutdown it is
    // asked for.
    static const auto& path = *new Core::Path(FilesFolder() / "DB.bytes");
    return path;
}

bool GameDbMgr::Init() {
    // A second call must stop here: assigning a new thread over one not yet joined would end the
    // program.
    if (_database) return true;
    try {
        _database.emplace(DBPath(), Host::Settings::GetSecret("save.password"));
    } catch (...) {
        VLog::LogException(Core::CurrentFailure());
        return false;
    }
    _requireQuit = false;
    _writeThread = std::thread(&GameDbMgr::WriteLoop, this);
    // At the very end, so that what is saved while the scene is destroyed is written too.
    Host::Application::AtShutdown(Core::Bind(this, &GameDbMgr::Close));
    return true;
}

void GameDbMgr::SaveData(Core::Slot object, std::string colName, uint64_t id) {
    RequireInit("{0}.SaveData game db is not init now!");
    GameDbOpCmd command{GameDbOp::UpOrInsert, std::move(colName), id, Host::Document::Of(object)};
    const std::scoped_lock lock(_writeLocker);
    _cmdQueue.push_back(std::move(command));
    // Wakes all, because the writer and a waiting reader share this condition variable; a single
    // wake-up could go to the wrong one.
    _changed.notify_all();
}

bool GameDbMgr::ExistData(std::string_view colName, uint64_t id) {
    RequireInit("{0}.ExistData game db is not init now!");
    return Drained().Exists(colName, id);
}

bool GameDbMgr::GetData(Core::Slot object, std::string_view colName, uint64_t id) {
    RequireInit("{0}.GetData game db is not init now!");
    try {
        if (const auto document = Drained().Find(colName, id)) {
            document->ReadInto(object);
            return true;
        }
        VLog::LogError(
            Core::Format("{0}.GetData collection do not have the data find by id={1} col={2}", ClassName, id, colName));
    } catch (...) {
        VLog::LogError(Core::Format("{0}.GetData cannot read id={1} col={2}: {3}", ClassName, id, colName,
                                    Core::CurrentFailure()));
    }
    return false;
}

void GameDbMgr::DropAllCollection() {
    RequireInit("{0}.DropAllCollection game db is not init now!");
    VLog::Log("FileMgr.Reset");
    // Waiting for the writer comes first: a save still in the queue could otherwise bring its
    // collection back after the drop.
    Host::DocumentStore& database = Drained();
    database.Transaction([&] {
        for (const std::string& name : database.Collections()) database.DropCollection(name);
    });
}

void GameDbMgr::RequireInit(std::string_view complaint) const {
    if (!_database) throw Core::InvalidOperationError(Core::Format(complaint, ClassName));
}

Host::DocumentStore& GameDbMgr::Drained() {
    std::unique_lock lock(_writeLocker);
    _awaited = true;
    _changed.notify_all();
    // An empty queue is not enough, since the writer takes commands out before it writes them;
    // `_writing` covers that gap.
    _changed.wait(lock, [this] { return _cmdQueue.empty() && !_writing; });
    _awaited = false;
    return *_database;
}

void GameDbMgr::Close() {
    {
        const std::scoped_lock lock(_writeLocker);
        _requireQuit = true;
    }
    _changed.notify_all();
    // The writer uses the database until it has emptied the queue, so the join must come before
    // the reset.
    _writeThread.join();
    _database.reset();
}

void GameDbMgr::WriteLoop() {
    const auto inHurry = [this] { return _requireQuit || (_awaited && !_cmdQueue.empty()); };
    std::unique_lock lock(_writeLocker);
    for (;;) {
        _changed.wait(lock, [this] { return _requireQuit || !_cmdQueue.empty(); });
        // The queue can be empty here only when quitting, so the thread ends with no command left
        // behind.
        if (_cmdQueue.empty()) return;

        // With three saves queued and no hurry, one is taken now and the others follow at
        // intervals; a waiting reader or a shutdown gets all three in one batch.
        const auto end = inHurry() ? _cmdQueue.end() : _cmdQueue.begin() + 1;
        const std::vector<GameDbOpCmd> due(std::move_iterator(_cmdQueue.begin()), std::move_iterator{end});
        _cmdQueue.erase(_cmdQueue.begin(), end);
        _writing = true;
        lock.unlock();
        Write(due);
        lock.lock();
        _writing = false;
        _changed.notify_all();

        _changed.wait_for(lock, WriteInterval, inHurry);
    }
}

/// A backlog shares one wait for the disk. Should that fail, each command has its own try, so that only the bad are
/// lost.
void GameDbMgr::Write(const std::vector<GameDbOpCmd>& commands) {
    static auto& writing = *new Core::RepeatedFailure("Writing the save database");  // By the writer alone.
    for (const GameDbOpCmd& command : commands) VLog::Log("FileMgr.SaveFile ", command.colName);
    const auto together = [&] {
        _database->Transaction([&] {
            for (const GameDbOpCmd& command : commands) Execute(command);
        });
    };
    if (Core::Guarded(together, [](const std::exception&) {})) return writing.Succeeded();  // Else each alone:
    for (const GameDbOpCmd& command : commands) {
        writing.Guarded([&] { Execute(command); },
                        [&](const std::exception& failure) {
                            VLog::LogError(Core::Format("{0} cannot write id={1} col={2}: {3}", ClassName, command.id,
                                                        command.colName, failure));
                        });
    }
}

void GameDbMgr::Execute(const GameDbOpCmd& command) {
    const auto& [op, colName, id, doc] = command;
    switch (op) {
        case GameDbOp::None: VLog::LogError("cmd.op = none"); break;
        case GameDbOp::Insert: _database->Insert(colName, id, doc); break;
        case GameDbOp::Update: _database->Update(colName, id, doc); break;
        case GameDbOp::Delete: _database->Delete(colName, id); break;
        case GameDbOp::UpOrInsert: _database->Upsert(colName, id, doc); break;
    }
}

}  // namespace Framework
