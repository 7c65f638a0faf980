/*
 * Loads or creates the current user's saved objects, keeps them by name and writes the changed
 * ones back through `GameDbMgr`. Registration needs a user id first, then fills the object from
 * its own collection before the dictionary takes it. From then on `OnUpdate` gathers time and lets
 * `SaveAll` queue the objects marked dirty. On teardown the objects move to a list of weak
 * references, which later passes check for marks that came too late.
 */
#include "Framework/Runtime/Basic/PersistentData/PersistentDataManager.h"

#include "Framework/Runtime/Basic/PersistentData/GameDbMgr.h"
#include "Log/Runtime/VLog.h"

namespace Framework {
namespace {

constexpr std::string_view ClassName = "PersistentDataManager";

}  // namespace

VELKO_DESCRIBE(PersistentDataManager, Host::Component) {}

void PersistentDataManager::OnInit() {
    GameDbMgr::Instance().Init();
    _tickTime = 0;
}

void PersistentDataManager::OnDeInit() {
    SaveAll();
    std::erase_if(m_forgotten, [](const auto& entry) { return entry.second.expired(); });
    // Runs after the last save, so the marks that save has handled are not reported later.
    for (const auto& [name, data] : _localSaveDic) m_forgotten.emplace_back(name, data);
    _localSaveDic.Clear();
}

void PersistentDataManager::Reset() {
    GameDbMgr::Instance().DropAllCollection();
    _localSaveDic.Clear();
}

void PersistentDataManager::OnUpdate(float unscaledDeltaTime) {
    if (_userId == 0) return;
    _tickTime += unscaledDeltaTime;
    // The sum restarts at zero, and the excess is dropped: frames of 0.04 s give 0.04, 0.08 and
    // 0.12, so the third one saves.
    if (_tickTime > LocalSaveInterval) {
        _tickTime = 0;
        SaveAll();
    }
}

void PersistentDataManager::SaveAll() {
    ReportForgottenDirt();
    // Gathered first, with shared ownership, so the saves do not run inside the walk over the
    // dictionary.
    std::vector<std::shared_ptr<PersistentDataBase>> dirty;
    for (const auto& [name, data] : _localSaveDic) {
        if (data->IsDirty()) dirty.push_back(data);
    }
    for (const auto& data : dirty) VLog::Guarded([&] { data->SaveData(); });
}

void PersistentDataManager::ReportForgottenDirt() {
    for (const auto& [name, held] : m_forgotten) {
        const auto data = held.lock();
        // Taking the mark while testing it makes one Dirty() give one log line, not one for every
        // pass.
        if (!data || !std::exchange(data->m_isDirty, false)) continue;
        VLog::LogError(
            Core::Format("{0}: a Dirty() of \"{1}\" is not saved, since that object was registered by a "
                         "load of the code that has ended; the present load registers its own.",
                         ClassName, name));
    }
}

bool PersistentDataManager::Register(const std::string& name, const std::shared_ptr<PersistentDataBase>& data,
                                     const Core::Type& type) {
    if (_userId == 0) {
        VLog::LogError(Core::Format("{0}. 注册时机不对，未设置UserId", type.Name()));
        VLog::LogError(Core::Format("{0}: {1} is not registered, since no user id is set: call SetUserId first.",
                                    ClassName, type.Name()));
        return false;
    }
    // A mismatch is only logged: the document is read and saved under `CollectionName`, while the
    // name serves for lookup here.
    if (const std::string collection = data->CollectionName(); collection != name) {
        VLog::LogError(Core::Format("{0}.RegisterData id:{1} is not the CollectionName of {2}, which is kept in {3}",
                                    ClassName, name, type.Name(), collection));
    }
    if (!LoadOrCreate(*data)) {
        VLog::LogError(Core::Format("{0}.RegisterData data is null! id:{1}", ClassName, name));
        return false;
    }
    if (!_localSaveDic.TryAdd(name, data))
        VLog::LogError(Core::Format("{0}.RegisterData id is already exist! id:{1}", ClassName, name));
    return true;
}

bool PersistentDataManager::LoadOrCreate(PersistentDataBase& data) const {
    GameDbMgr& database = GameDbMgr::Instance();
    const std::string collection = data.CollectionName();
    bool exists = false;
    // A failed check must not pass for a missing document, or a fresh object would be created and
    // later saved over the stored one.
    try {
        exists = database.ExistData(collection, _userId);
    } catch (const Core::Error& failure) {
        VLog::LogException(failure);
        return false;
    }
    if (exists && !database.GetData(Core::Slot::Of(data), collection, _userId)) return false;

    // Set after loading, so it prevails over the `UserId` in the document, and before the
    // callbacks, which may use it.
    data.UserId = _userId;
    if (exists) {
        data.OnInit();
    } else {
        data.OnCreate();
        data.Dirty();
    }
    return true;
}

}  // namespace Framework
