#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Error.h"
#include "core/Ref.h"

namespace Core {
namespace Detail {

/// What two equal delegates have in common.
struct Callee {
    const void* target = nullptr;
    int32_t instanceId = 0;  ///< Tells a tracked target from a later one at its address.
    std::array<const void*, 2> function{};

    /// A pointer to a function or method is known by its value, any other callable by where it is stored.
    template <class Function>
    void SetFunction(const Function& callable) {
        if constexpr (std::is_pointer_v<Function> || std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof(Function) <= sizeof(function));
            std::memcpy(function.data(), &callable, sizeof(Function));
        } else {
            function[0] = &callable;
        }
    }

    bool operator==(const Callee&) const = default;

    /// Equal callees hash alike.
    [[nodiscard]] size_t Hash() const {
        size_t hash = std::hash<const void*>()(target) ^ static_cast<size_t>(static_cast<uint32_t>(instanceId));
        for (const void* part : function) hash = hash * 0x9E3779B97F4A7C15ULL + std::hash<const void*>()(part);
        return hash;
    }
};

/// A method or lambda together with a `Ref`, `shared_ptr` or bare pointer to its target.
template <class Holder, class Function>
struct Bound {
    Holder target;
    Function function;
    Callee callee;

    template <class... Args>
        requires std::is_member_function_pointer_v<Function>
    auto operator()(Args&&... args) -> std::invoke_result_t<Function&, decltype(*target), Args...> {
        return std::invoke(function, *target, std::forward<Args>(args)...);
    }

    template <class... Args>
        requires(!std::is_member_function_pointer_v<Function>)
    auto operator()(Args&&... args) -> std::invoke_result_t<Function&, Args...> {
        return function(std::forward<Args>(args)...);
    }
};

/// Adds `change` to the count of callables that delegates hold. Any thread.
void CountCallables(int32_t change);

template <class T>
constexpr bool IsBound = false;
template <class Holder, class Function>
constexpr bool IsBound<Bound<Holder, Function>> = true;

}  // namespace Detail

/// The address that identifies an object, whichever of its bases it is seen through.
template <class T>
[[nodiscard]] const void* IdentityOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(object);
    } else {
        return object;
    }
}

template <class Signature>
class Delegate;

/// A callback that can be compared: by target and method, by function, or as copies of one lambda.
///
/// Copies are cheap and share the callable. One made by `Bind` never dangles: when its target is destroyed, calling it
/// does nothing and gives a default result. Calling an empty delegate throws `NullReferenceError`.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) {
        if constexpr (std::is_constructible_v<Function, std::nullptr_t> && std::is_constructible_v<bool, Function>) {
            if (!function) return;
        }
        m_callable = std::make_shared<Stored<Function>>(std::move(function));
    }

    /// The callee may reassign or destroy this delegate while it runs.
    Result operator()(Args... args) const { return Delegate(*this).InvokeHeld(std::forward<Args>(args)...); }

    /// The same without taking a copy, for a caller that holds one which the callee cannot reach.
    Result InvokeHeld(Args... args) const {
        if (!m_callable) throw NullReferenceError("The delegate is empty.");
        return m_callable->Invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return m_callable != nullptr; }

    /// False when the delegate is empty or its target destroyed.
    [[nodiscard]] bool IsAlive() const { return m_callable && m_callable->IsAlive(); }

    /// The `IdentityOf` the bound object. A lambda is its own target; only a plain function has none.
    [[nodiscard]] const void* Target() const { return m_callable ? m_callable->callee.target : nullptr; }

    bool operator==(const Delegate& other) const {
        return m_callable && other.m_callable ? m_callable->callee == other.m_callable->callee
                                              : m_callable == other.m_callable;
    }

    /// Equal delegates hash alike; every empty one hashes to 0.
    [[nodiscard]] size_t Hash() const { return m_callable ? m_callable->callee.Hash() : 0; }

    /// A copy that does nothing, and gives a default result, when `condition` is false at the call. It equals this
    /// delegate, so that it replaces and removes as this one does.
    [[nodiscard]] Delegate While(std::function<bool()> condition) const {
        Delegate guarded;
        if (m_callable) guarded.m_callable = std::make_shared<Conditional>(m_callable, std::move(condition));
        return guarded;
    }

private:
    struct Callable {
        Callable() { Detail::CountCallables(1); }
        Callable(const Callable&) = delete;
        Callable& operator=(const Callable&) = delete;
        virtual ~Callable() { Detail::CountCallables(-1); }
        virtual Result Invoke(Args&&... args) = 0;
        [[nodiscard]] virtual bool IsAlive() const = 0;

        Detail::Callee callee;
    };

    template <class Function>
    struct Stored final : Callable {
        explicit Stored(Function&& given) : function(std::move(given)) {
            if constexpr (Detail::IsBound<Function>) {
                this->callee = function.callee;
                this->callee.SetFunction(function.function);
            } else {
                if constexpr (!std::is_pointer_v<Function>) this->callee.target = this;
                this->callee.SetFunction(function);
            }
        }

        Result Invoke(Args&&... args) override {
            if constexpr (Detail::IsBound<Function>) {
                if (!IsAlive()) return Result();
            }
            return static_cast<Result>(std::invoke(function, std::forward<Args>(args)...));
        }

        bool IsAlive() const override {
            if constexpr (Detail::IsBound<Function>) return static_cast<bool>(function.target);
            return true;
        }

        Function function;
    };

    struct Conditional final : Callable {
        Conditional(std::shared_ptr<Callable> guarded, std::function<bool()> given)
            : inner(std::move(guarded)), condition(std::move(given)) {
            this->callee = inner->callee;
        }

        Result Invoke(Args&&... args) override {
            return condition() ? inner->Invoke(std::forward<Args>(args)...) : Result();
        }
        bool IsAlive() const override { return inner->IsAlive(); }

        std::shared_ptr<Callable> inner;
        std::function<bool()> condition;
    };

    std::shared_ptr<Callable> m_callable;
};

using Action = Delegate<void()>;

/// How many callables the delegates of this process hold now, of every signature; copies share one. A figure for
/// finding handlers that are never removed.
[[nodiscard]] int64_t LiveDelegates();

/// Binds a method, or a lambda that uses the target, to a tracked object: it is skipped once the object is destroyed.
template <class T, class Function>
[[nodiscard]] auto Bind(Ref<T> target, Function function) {
    const Detail::Callee callee{.target = IdentityOf(target.Get()), .instanceId = target.InstanceId()};
    return Detail::Bound<Ref<T>, Function>{target, std::move(function), callee};
}

/// Binds to a shared object, and keeps it alive.
template <class T, class Function>
[[nodiscard]] auto Bind(std::shared_ptr<T> target, Function function) {
    const Detail::Callee callee{.target = IdentityOf(target.get())};
    return Detail::Bound<std::shared_ptr<T>, Function>{std::move(target), std::move(function), callee};
}

/// Binds to `this` in the safest way that its class allows: as a `Ref`, through `shared_from_this`, or else by the bare
/// pointer, which is only for an object that lives for the process.
template <class T, class Function>
[[nodiscard]] auto Bind(T* target, Function function) {
    if constexpr (std::derived_from<T, Tracked>) {
        return Bind(Ref<T>(target), std::move(function));
    } else if constexpr (requires { target->weak_from_this(); }) {
        return Bind(std::shared_ptr<T>(target->weak_from_this().lock(), target), std::move(function));
    } else {
        return Detail::Bound<T*, Function>{target, std::move(function), {.target = IdentityOf(target)}};
    }
}

}  // namespace Core
