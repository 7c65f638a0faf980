#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"
#include "core/reflection/Reflection.h"

namespace Framework {

class EventPool;

/// What travels with an event. A sender takes one from `EventSystemManager::GetEvent`, fills it, dispatches it, and
/// neither releases nor uses it afterwards.
class BaseEventArgs : public std::enable_shared_from_this<BaseEventArgs> {
public:
    virtual ~BaseEventArgs() = default;

    /// Resets the subclass's own fields.
    virtual void Clear() = 0;

    void SetPool(std::weak_ptr<EventPool> pool) {
        m_poolAddress = pool.lock().get();
        _pool = std::move(pool);
    }

    /// Clears the object and gives it back to its pool. Does nothing to one that has no pool, or is idle already.
    void Release();

    /// The same for a holder that gives up its reference, which the pool then keeps. Not null.
    static void Release(std::shared_ptr<BaseEventArgs> args);

private:
    friend class EventPool;

    /// The pool while it lives. Main thread only, so a live pool cannot go while it is used.
    [[nodiscard]] EventPool* Pool() const { return _pool.expired() ? nullptr : m_poolAddress; }

    std::weak_ptr<EventPool> _pool;
    EventPool* m_poolAddress = nullptr;
    bool _idle = false;
};

/// The idle argument objects of one class. The latest to come back is the first to go out, and there is no limit.
class EventPool {
public:
    virtual ~EventPool() = default;

    /// An object that is idle already is not taken again.
    void Push(std::shared_ptr<BaseEventArgs> t) {
        if (t && !std::exchange(t->_idle, true)) _cacheList.push_back(std::move(t));
    }
    void Clear() { _cacheList.clear(); }
    void Init(int32_t initCount) { _cacheList.reserve(static_cast<size_t>(initCount)); }
    void Check() {}

protected:
    /// Null when none is idle.
    std::shared_ptr<BaseEventArgs> Pop() {
        if (_cacheList.empty()) return nullptr;
        std::shared_ptr<BaseEventArgs> top = std::move(_cacheList.back());
        _cacheList.pop_back();
        top->_idle = false;
        return top;
    }

private:
    std::vector<std::shared_ptr<BaseEventArgs>> _cacheList;
};

inline void BaseEventArgs::Release(std::shared_ptr<BaseEventArgs> args) {
    if (!args->Pool() || args->_idle) return;
    args->Clear();
    if (EventPool* pool = args->Pool()) pool->Push(std::move(args));  // `Clear` may have dropped the pool.
}

/// One pool for each class of argument, made when first asked for.
class EventPoolHelper {
public:
    static constexpr int32_t PoolItemMaxCount = 4;

    template <std::derived_from<BaseEventArgs> T>
    class Pool final : public EventPool, public std::enable_shared_from_this<Pool<T>> {
    public:
        std::shared_ptr<T> Get() {
            if (auto idle = Pop()) return std::static_pointer_cast<T>(std::move(idle));
            return Make();
        }

    private:
        /// Out of line, as `AddPool` is, so that taking an idle object is small enough to be inlined where it is asked.
        [[gnu::noinline]] std::shared_ptr<T> Make() {
            auto made = std::make_shared<T>();
            made->SetPool(this->weak_from_this());
            return made;
        }
    };

    /// These three throw `InvalidCastError` when the pool kept for `T` was made for another class.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Get() {
        return PoolOf<T>().Get();
    }

    template <class T>
    void Push(std::shared_ptr<T> t) {
        PoolOf<T>().Push(std::move(t));
    }

    template <class T>
    void Clear() {
        PoolOf<T>().Clear();
    }

    /// Null when the pool kept for `tType` holds another class than `T`.
    template <class T>
    [[nodiscard]] Pool<T>* GetPool(const Core::Type& tType = Core::TypeOf<T>()) {
        EventPool* pool = &tType == m_lastType ? m_lastPool : FindPool<T>(tType);
        // `Pool<T>` is final, so comparing classes says what a cast would, without searching the hierarchy.
        return typeid(*pool) == typeid(Pool<T>) ? static_cast<Pool<T>*>(pool) : nullptr;
    }

    void ClearAllPool() {
        _pools.Clear();
        m_lastType = nullptr;
        m_lastPool = nullptr;
    }

private:
    /// Finds or makes the pool kept for `tType`, and remembers it: a sender mostly asks for one class again and again.
    template <class T>
    [[gnu::noinline]] EventPool* FindPool(const Core::Type& tType) {
        const std::shared_ptr<EventPool>* held = _pools.Find(&tType);
        EventPool* pool = held ? held->get() : AddPool<T>(tType);
        m_lastType = &tType;
        m_lastPool = pool;
        return pool;
    }

    template <class T>
    Pool<T>& PoolOf() {
        if (Pool<T>* pool = GetPool<T>()) return *pool;
        RefuseOtherPool(Core::TypeOf<T>());
    }

    [[noreturn]] static void RefuseOtherPool(const Core::Type& type);

    template <class T>
    [[gnu::noinline]] EventPool* AddPool(const Core::Type& tType) {
        const std::shared_ptr<EventPool>& pool = _pools.Set(&tType, std::make_shared<Pool<T>>());
        pool->Init(PoolItemMaxCount);
        return pool.get();
    }

    Core::OrderedMap<const Core::Type*, std::shared_ptr<EventPool>> _pools;
    const Core::Type* m_lastType = nullptr;  ///< The class asked for last, whose pool is `m_lastPool`.
    EventPool* m_lastPool = nullptr;
};

}  // namespace Framework
