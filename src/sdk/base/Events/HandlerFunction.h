/*
 * Hides a typed function behind one interface that takes lists of loose values. A constructor
 * works out the parameter types through `DelegateFor`, wraps the function in a `Typed` and keeps
 * it in a shared pointer, so copies of a handler share one callable. A call goes to `Typed::Call`,
 * which has `Pick` find a value for each parameter and then invokes the delegate.
 */
#pragma once

#include <functional>
#include <memory>

#include "sdk/base/Base/Unbox.h"

namespace Velko::Events {

/// A function, lambda, `Core::Bind` or delegate with up to three typed parameters, to be called with loose arguments.
/// It compares as its `Core::Delegate` does.
class HandlerFunction {
    // These overloads are named only inside `decltype`, so they need no body. They map a signature
    // to a delegate type and drop its result: `int(float)` becomes `void(float)`.
    template <class Result, class... Parameters>
    static Core::Delegate<void(Parameters...)> DelegateFor(std::function<Result(Parameters...)>);
    template <class Result, class Class, class... Parameters>
    static Core::Delegate<void(Parameters...)> DelegateFor(Result (Class::*)(Parameters...));
    template <class Result, class Class, class... Parameters>
    static Core::Delegate<void(Parameters...)> DelegateFor(Result (Class::*)(Parameters...) const);
    template <class Function>
    static auto DelegateFor(Function function) -> decltype(DelegateFor(std::function(function)));

public:
    HandlerFunction() = default;

    template <class... Parameters>
    HandlerFunction(Core::Delegate<void(Parameters...)> function) {
        static_assert(sizeof...(Parameters) <= 3);
        // An empty delegate leaves the pointer null, and the handler then tests as false.
        if (function) m_callable = std::make_shared<Typed<Parameters...>>(std::move(function));
    }

    template <class Holder, class Function>
    HandlerFunction(Core::Detail::Bound<Holder, Function> bound)
        : HandlerFunction(decltype(DelegateFor(bound.function))(std::move(bound))) {}

    // Takes whatever `std::function` can deduce a signature from. A lambda with `auto` parameters
    // offers none, so it is refused here.
    template <class Function>
        requires requires(Function function) { std::function(function); }
    HandlerFunction(Function function) : HandlerFunction(decltype(DelegateFor(function))(std::move(function))) {}

    explicit operator bool() const { return m_callable != nullptr; }

    /// A parameter gets the argument at its position if that is of exactly its type, or else the default there, or else
    /// a zero value. A `Core::Value` takes any argument. Further arguments are ignored.
    void operator()(const Core::Value::List& arguments, const Core::Value::List& defaults) const {
        // The local copy keeps the callable alive if the function, while it runs, clears or
        // replaces this handler. Callers test for an empty handler first, as the pointer is
        // dereferenced here.
        const auto pinned = m_callable;
        pinned->Call(arguments, defaults);
    }

    /// The `IdentityOf` the bound object; null for a plain function.
    [[nodiscard]] const void* Target() const { return m_callable ? m_callable->Target() : nullptr; }

    // Two empty handlers are equal, and an empty one differs from a filled one.
    bool operator==(const HandlerFunction& other) const {
        return m_callable && other.m_callable ? m_callable->Equals(*other.m_callable) : m_callable == other.m_callable;
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(const Core::Value::List& arguments, const Core::Value::List& defaults) const = 0;
        [[nodiscard]] virtual const void* Target() const = 0;
        [[nodiscard]] virtual bool Equals(const Callable& other) const = 0;
    };

    template <class... Parameters>
    struct Typed final : Callable {
        explicit Typed(Core::Delegate<void(Parameters...)> given) : function(std::move(given)) {}

        void Call(const Core::Value::List& arguments, const Core::Value::List& defaults) const override {
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                function.InvokeHeld(
                    Pick<Core::Detail::Owning<std::remove_cvref_t<Parameters>>>(Index, arguments, defaults)...);
            }(std::index_sequence_for<Parameters...>());
        }

        const void* Target() const override { return function.Target(); }

        bool Equals(const Callable& other) const override {
            // The cast fails when the parameter lists differ, so such functions are unequal before
            // their delegates are compared.
            const auto* alike = dynamic_cast<const Typed*>(&other);
            return alike && alike->function == function;
        }

        Core::Delegate<void(Parameters...)> function;
    };

    // With parameters `(int32_t, std::string)`, arguments `{5}` and defaults `{none, "x"}`,
    // position 0 yields 5 and position 1 yields "x". An argument of another type is no error: it
    // is passed over in favour of the default.
    template <class T>
    static T Pick(size_t index, const Core::Value::List& arguments, const Core::Value::List& defaults) {
        if (index < arguments.size() && Fits(arguments[index], Core::TypeOf<T>()))
            return *Base::Unbox<T>(arguments[index]);
        return index < defaults.size() && !defaults[index].IsNone() ? defaults[index].To<T>() : T{};
    }

    static bool Fits(const Core::Value& argument, const Core::Type& parameter);

    std::shared_ptr<const Callable> m_callable;
};

}  // namespace Velko::Events
