#include "Framework/Runtime/Basic/PersistentData/PersistentDataBase.h"

#include "Framework/Runtime/Basic/PersistentData/GameDbMgr.h"

namespace Framework {

VELKO_DESCRIBE(PersistentDataBase) { VELKO_FIELDS(UserId); }

void PersistentDataBase::SaveData() {
    m_isDirty = false;
    GameDbMgr::Instance().SaveData(*this, CollectionName(), UserId);
}

}  // namespace Framework
