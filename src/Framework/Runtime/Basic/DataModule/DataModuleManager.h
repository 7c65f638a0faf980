#pragma once

#include <memory>
#include <vector>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "core/OrderedMap.h"

namespace Framework {

/// One part of the game's data, which keeps itself up to date by listening to events.
class IDataModule {
public:
    virtual ~IDataModule() = default;

    /// The id that it is registered under.
    [[nodiscard]] virtual int32_t GetName() const = 0;
    virtual void RegisterEvents(Host::Ref<EventSystemManager> manager) = 0;
    virtual void UnRegisterEvents(Host::Ref<EventSystemManager> manager) = 0;
    virtual void Clear() = 0;
};

/// Holds the data modules by id, in the order registered. A null module is ignored. Main thread only.
class DataModuleManager : public Host::Component {
    VELKO_CLASS(DataModuleManager);

public:
    /// Replaces a module of the same id without unregistering it.
    void RegisterDataModule(std::shared_ptr<IDataModule> module);
    void UnRegisterDataModule(std::shared_ptr<IDataModule> module);
    void UnRegisterAllDataModule(const std::vector<int32_t>& keep = {});

    /// Null when there is none; `InvalidCastError` when it is no `T`.
    template <class T = IDataModule>
    [[nodiscard]] std::shared_ptr<T> GetDataModule(Id name) const {
        const auto* module = m_dataModules.Find(name);
        if (!module) return nullptr;
        if (auto wanted = std::dynamic_pointer_cast<T>(*module)) return wanted;
        throw Core::InvalidCastError(Core::Format("Data module {0} is no {1}.", int32_t{name}, Core::TypeOf<T>()));
    }

    /// Clears each module; they stay registered.
    void Clear();

    Host::Ref<EventSystemManager> m_eventSystemManager;

private:
    Core::OrderedMap<int32_t, std::shared_ptr<IDataModule>> m_dataModules;
};

}  // namespace Framework
