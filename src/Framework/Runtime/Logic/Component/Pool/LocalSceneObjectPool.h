#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "host/scene/SceneObject.h"

namespace Framework::Logic::Component {

/// Named caches of copies of an object, reused first in, first out. A member that is destroyed from outside is simply
/// lost to its cache. Each operation also has a form whose cache is named after a component type `T`.
class LocalSceneObjectPool : public Host::Component {
    VELKO_CLASS(LocalSceneObjectPool);

public:
    using Object = Host::Ref<Host::SceneObject>;

    /// A pool on an inactive object of its own, which hides the members that wait below it.
    static Host::Ref<LocalSceneObjectPool> Create(Object parent);

    /// Members wait below `rootParent`, or else below the pool. A name that is taken is an `ArgumentError`.
    void CreateCache(std::string name, Object copyItem) { CreateCache(std::move(name), GetTransform(), copyItem); }
    void CreateCache(std::string name, Host::Ref<Host::Transform> rootParent, Object copyItem);
    [[nodiscard]] bool IsHavePool(std::string_view name) const { return m_Cache.Contains(name); }

    /// Hands out an active member, for the caller to place. An unknown cache is a `KeyNotFoundError`.
    Object DeQueue(std::string_view name) { return DeQueueWithName(name, {}); }
    Object DeQueueWithName(std::string_view name, std::string_view objectName);

    /// Takes a member back. One that waits already is not queued again.
    void EnQueue(std::string_view name, Object member);

    /// Takes back all that are handed out, the latest first.
    void Collect(std::string_view name);
    void CollectAll();

    /// Takes back and destroys all members at once. `ClearAllCache` also forgets the caches.
    void ClearCache(std::string_view name);
    void ClearAllCache();

    template <class T>
    void CreateCache(Object copyItem, Object parent = {}) {
        CreateCache(NameOf<T>(), parent ? parent->GetTransform() : GetTransform(), copyItem);
    }
    template <class T>
    [[nodiscard]] bool IsHavePool() const {
        return IsHavePool(NameOf<T>());
    }
    template <class T>
    Host::Ref<T> DeQueue() {
        return DeQueueWithName<T>({});
    }
    template <class T>
    Host::Ref<T> DeQueueWithName(std::string_view objectName) {
        return DeQueueWithName(NameOf<T>(), objectName)->template GetComponent<T>();
    }
    template <class T>
    void EnQueue(Object member) {
        EnQueue(NameOf<T>(), member);
    }
    template <class T>
    void Collect() {
        Collect(NameOf<T>());
    }
    template <class T>
    void ClearCache() {
        ClearCache(NameOf<T>());
    }

private:
    struct Cache {
        Object copyItem;
        std::vector<Object> collection;  ///< Handed out.
        std::deque<Object> cache;        ///< Waiting.
        Host::Ref<Host::Transform> rootParent;
    };

    template <class T>
    static const std::string& NameOf() {
        return Core::TypeOf<T>().Name();
    }

    /// Shared, since a member's hooks may clear the pool while it works on a cache. Null for an unknown name.
    [[nodiscard]] std::shared_ptr<Cache> Find(std::string_view name) const;

    Core::OrderedMap<std::string, std::shared_ptr<Cache>> m_Cache;
};

}  // namespace Framework::Logic::Component
