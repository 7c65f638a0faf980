#pragma once

#include <memory>
#include <type_traits>
#include <variant>

#include "core/Delegate.h"
#include "core/Ref.h"

namespace Velko {

/// An object that has registered with a dispatcher, seen as a `T`, and held as `Core::Bind` would hold it: a component
/// until it is destroyed, a shared object alive, and anything else by its bare address.
template <class T = const void>
class Target {
public:
    /// Equal for one object, whichever of its bases it is seen through.
    using Identity = std::variant<const void*, int32_t>;

    Target() = default;
    Target(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Target(U* object) : m_object(object), m_identity(Core::IdentityOf(object)) {
        if constexpr (std::is_polymorphic_v<U>) m_tracked = dynamic_cast<const Core::Tracked*>(object);
        if (m_tracked.InstanceId() != 0) m_identity = m_tracked.InstanceId();
        if constexpr (requires { object->weak_from_this(); }) {
            if (object) m_shared = object->weak_from_this().lock();
        }
    }

    template <class U>
    Target(const Core::Ref<U>& object) : Target(object.Get()) {
        if (object.InstanceId() != 0) m_identity = object.InstanceId();
    }

    template <class U>
    Target(const std::shared_ptr<U>& object) : Target(object.get()) {
        m_shared = object;
    }

    /// False when there is no object, or it has been destroyed.
    explicit operator bool() const { return m_object && (m_tracked || m_tracked.InstanceId() == 0); }

    T* operator->() const { return m_object; }

    [[nodiscard]] const Identity& GetIdentity() const { return m_identity; }
    bool operator==(const Target& other) const { return m_identity == other.m_identity; }

private:
    T* m_object = nullptr;
    Identity m_identity;
    Core::Ref<const Core::Tracked> m_tracked;
    std::shared_ptr<const void> m_shared;
};

}  // namespace Velko
