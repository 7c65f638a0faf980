/*
 * Indexes the authored list by name when the asset is enabled, and answers look-ups from that
 * index alone, so a name is unknown until OnEnable has run.
 */
#include "Framework/Runtime/Basic/Base/GameAppConfigData.h"

namespace Framework {

VELKO_DESCRIBE(GameAppConfigData, Host::Asset) { VELKO_FIELDS(m_gameAppConfigInfoList); }

void GameAppConfigData::OnEnable() {
    // Without this, a second enabling would meet its own names and throw.
    if (!m_gameAppConfigInfoDic.empty()) return;
    for (const GameAppConfigInfo& entry : m_gameAppConfigInfoList) {
        if (!m_gameAppConfigInfoDic.TryAdd(entry.name, entry)) {
            throw Core::ArgumentError(Core::Format("The build configuration names \"{0}\" twice.", entry.name));
        }
    }
}

std::string GameAppConfigData::GetConfigInfo(std::string_view entryName) const {
    const GameAppConfigInfo* entry = m_gameAppConfigInfoDic.Find(entryName);
    return entry ? entry->info : "";
}

}  // namespace Framework
