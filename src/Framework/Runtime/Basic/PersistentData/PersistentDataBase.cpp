/*
 * Carries a saved object's changes to the database: Dirty() only sets a mark for a later autosave
 * pass, while SaveData() queues a snapshot in `GameDbMgr` at once, under the object's collection
 * name and `UserId`.
 */
#include "Framework/Runtime/Basic/PersistentData/PersistentDataBase.h"

#include "Framework/Runtime/Basic/PersistentData/GameDbMgr.h"
#include "core/Console.h"
#include "core/async/MainThread.h"

namespace Framework {

VELKO_DESCRIBE(PersistentDataBase) { VELKO_FIELDS(UserId); }

void PersistentDataBase::Dirty() {
    if (Core::MainThread::IsCurrent()) {
        m_isDirty = true;
        return;
    }
    Core::Console::Error(
        Core::Format("PersistentDataBase: a Dirty() of \"{0}\" came from a thread other than the main "
                     "one, and is refused. Game code and its saves run on the main thread: change "
                     "the object there, through Core::MainThread::Post.",
                     CollectionName()));
}

void PersistentDataBase::SaveData() {
    // The snapshot below covers the changes marked so far.
    m_isDirty = false;
    GameDbMgr::Instance().SaveData(*this, CollectionName(), UserId);
}

}  // namespace Framework
