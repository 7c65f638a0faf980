#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/async/Scope.h"

namespace Core {

template <class T>
class Ref;

/// The base of an object that has one owner and is held by everyone else through a `Ref`. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// Above 0, and never given to another object of this process.
    [[nodiscard]] int32_t InstanceId() const { return m_instanceId; }
    [[nodiscard]] bool IsAlive() const { return *m_cell == m_instanceId; }

    /// Cancelled when the object expires. Coroutines that are members of the object join it by themselves.
    [[nodiscard]] Scope& Lifetime() const { return m_lifetime; }

    /// How many objects of this process have been made and have not yet expired: a figure for finding leaks.
    [[nodiscard]] static int32_t LiveCount();

protected:
    Tracked();

    /// Unwinds the object's coroutines, then makes every `Ref` to it false. Its memory stays with its owner.
    void Expire();

private:
    template <class T>
    friend class Ref;

    int32_t m_instanceId;
    int32_t* m_cell;  ///< Holds the instance id while the object lives. Cells are reused but never freed.
    mutable Scope m_lifetime;
};

namespace Detail {
[[noreturn]] void ThrowDeadRef(int32_t instanceId);
}

/// A handle to a `Tracked` object that does not keep it alive. It tests false once the object is destroyed, and throws
/// `NullReferenceError` when used then; it still compares, hashes and gives its instance id.
/// Any thread may copy one; only the main thread may test or use it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : Ref(object, object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_object(other.Get()), m_cell(other.m_cell), m_instanceId(other.m_instanceId) {}

    /// Refers to `part`, such as an interface of `whole`, for as long as `whole` lives.
    Ref(T* part, const Tracked* whole) {
        if (!part) return;
        m_object = part;
        m_cell = whole->m_cell;
        m_instanceId = whole->m_instanceId;
    }

    explicit operator bool() const { return m_cell && *m_cell == m_instanceId; }

    /// Null when the handle is empty or its object destroyed.
    [[nodiscard]] T* Get() const { return *this ? m_object : nullptr; }

    T* operator->() const {
        if (!*this) Detail::ThrowDeadRef(m_instanceId);
        return m_object;
    }
    T& operator*() const { return *operator->(); }

    /// 0 for an empty handle.
    [[nodiscard]] int32_t InstanceId() const { return m_instanceId; }

    /// The same object as a `U`; empty when it is none, or is destroyed.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), dynamic_cast<const Tracked*>(Get())};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_instanceId == other.InstanceId();
    }
    bool operator==(const Tracked* object) const { return object ? m_instanceId == object->InstanceId() : !*this; }

private:
    template <class U>
    friend class Ref;

    T* m_object = nullptr;
    const int32_t* m_cell = nullptr;
    int32_t m_instanceId = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Core

template <class T>
struct std::hash<Core::Ref<T>> {
    size_t operator()(const Core::Ref<T>& ref) const { return static_cast<size_t>(ref.InstanceId()); }
};
