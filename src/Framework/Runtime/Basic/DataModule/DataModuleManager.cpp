/*
 * Connects data modules to the event system and keeps them by the id that each reports. A module
 * is signed up for events before it is stored, and signed off before it is removed.
 */
#include "Framework/Runtime/Basic/DataModule/DataModuleManager.h"

#include <algorithm>

namespace Framework {

VELKO_DESCRIBE(DataModuleManager, Host::Component) { VELKO_FIELDS(m_eventSystemManager); }

void DataModuleManager::RegisterDataModule(std::shared_ptr<IDataModule> module) {
    if (!module) return;
    module->RegisterEvents(m_eventSystemManager);
    const int32_t name = module->GetName();
    // The swap leaves a replaced module in the parameter, so it is let go only after the new one
    // is in place.
    m_dataModules[name].swap(module);
}

void DataModuleManager::UnRegisterDataModule(std::shared_ptr<IDataModule> module) {
    if (!module) return;
    module->UnRegisterEvents(m_eventSystemManager);
    m_dataModules.Remove(module->GetName());
}

void DataModuleManager::UnRegisterAllDataModule(const std::vector<int32_t>& keep) {
    // Walks a copy, because each unregistering removes an entry from the map itself.
    for (const auto snapshot = m_dataModules; const auto& [name, module] : snapshot) {
        if (std::ranges::count(keep, name) == 0) UnRegisterDataModule(module);
    }
}

void DataModuleManager::Clear() {
    for (const auto snapshot = m_dataModules; const auto& [name, module] : snapshot) module->Clear();
}

}  // namespace Framework
