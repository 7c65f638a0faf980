#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Runtime/Basic/PersistentData/PersistentDataBase.h"
#include "core/OrderedMap.h"
#include "host/scene/Component.h"

namespace Framework {

/// Holds the user's saved objects, and saves the dirty ones in the order registered. Main thread only.
class PersistentDataManager : public Host::Component {
    VELKO_CLASS(PersistentDataManager);

public:
    static constexpr float LocalSaveInterval = 0.1F;

    /// Opens the database, unless it is open.
    void OnInit();

    /// Saves the dirty objects, and forgets them all. The database stays open. A forgotten object that code of an
    /// earlier load marks dirty later is not saved: the next pass logs that by its name, once for each `Dirty()`.
    void OnDeInit();

    /// Empties the database, for every user, and forgets the objects without saving them.
    void Reset();

    void SetUserId(uint64_t userId) { _userId = userId; }

    /// Loads the user's `T`, or creates it and marks it dirty, and registers it under the name, which is meant to be
    /// its `CollectionName`. When the name is taken, the object is given but not registered. Null without a user id,
    /// and when the database or the document cannot be read, which is then left as it is. Each of these is logged.
    template <std::derived_from<PersistentDataBase> T>
    std::shared_ptr<T> RegisterLocalData(const std::string& collectionName) {
        static_assert(Core::Detail::HasDescription<T>, "A saved class describes the members to save.");
        auto data = std::make_shared<T>();
        return Register(collectionName, data, Core::TypeOf<T>()) ? data : nullptr;
    }

    /// Null unless a `T` is registered under the name.
    template <std::derived_from<PersistentDataBase> T>
    [[nodiscard]] std::shared_ptr<T> GetData(std::string_view name) const {
        const auto* data = _localSaveDic.Find(name);
        return data ? std::dynamic_pointer_cast<T>(*data) : nullptr;
    }

    /// Nothing is saved or deleted.
    void RemoveLocalData(std::string_view name) { _localSaveDic.Remove(name); }

    /// Once a user id is set, calls `SaveAll` whenever more than `LocalSaveInterval` has gathered.
    void OnUpdate(float unscaledDeltaTime);

    /// An object that cannot be saved is logged, and the rest still are.
    void SaveAll();

private:
    bool Register(const std::string& name, const std::shared_ptr<PersistentDataBase>& data, const Core::Type& type);
    bool LoadOrCreate(PersistentDataBase& data) const;

    void ReportForgottenDirt();

    Core::OrderedMap<std::string, std::shared_ptr<PersistentDataBase>> _localSaveDic;
    float _tickTime = 0;
    uint64_t _userId = 0;
    /// What `OnDeInit` forgot, by registration name, while anything still holds it.
    std::vector<std::pair<std::string, std::weak_ptr<PersistentDataBase>>> m_forgotten;
};

}  // namespace Framework
