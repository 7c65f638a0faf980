#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/reflection/Reflection.h"

namespace Host {

/// What the platform raises: a class, method or field that it lacks, or a failure inside one of its methods.
struct PlatformError : Core::Error {
    using Error::Error;
};

/// Something that is called by name across the bridge, in either direction: an object of the platform, a class (whose
/// members are the static ones), or a proxy with which we implement one of the platform's interfaces.
///
/// Any thread may call it; a method runs on the caller's thread, with no lock held. Arguments and results convert as
/// `Value::To` does, and the platform's null is an empty pointer or optional.
class PlatformObject {
    VELKO_CLASS(PlatformObject);

public:
    using Pointer = std::shared_ptr<PlatformObject>;

    /// `className` is, for a proxy, the interface that it implements.
    explicit PlatformObject(std::string className) : m_className(std::move(className)) {}
    virtual ~PlatformObject() = default;

    [[nodiscard]] const std::string& ClassName() const { return m_className; }
    [[nodiscard]] const std::string& ToString() const { return m_className; }

    /// A `PlatformError` when there is no method of this name for this many arguments.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args... arguments) const {
        [[maybe_unused]] const Core::Value result = Invoke(method, {Core::Value::Box(std::move(arguments))...});
        if constexpr (!std::is_void_v<Result>) return result.To<Result>();
    }

    template <class T>
    [[nodiscard]] T Get(std::string_view field) const {
        return Field(field).To<T>();
    }

    /// `Call` and `Get` for a chain of objects, in which a null is a `NullReferenceError`.
    template <class... Args>
    Pointer CallObject(std::string_view method, Args... arguments) const {
        return Required(Call<Pointer>(method, std::move(arguments)...), method);
    }
    [[nodiscard]] Pointer GetObject(std::string_view field) const { return Required(Get<Pointer>(field), field); }

    /// Adds or replaces a method, given as a function or a lambda with typed parameters.
    template <class Function>
    void Define(std::string method, Function function) {
        DefineTyped(std::move(method), std::function(std::move(function)));
    }

    void SetField(std::string field, Core::Value value);

private:
    struct Method {
        size_t parameterCount = 0;
        Core::Delegate<Core::Value(const Core::Value::List&)> run;
    };

    template <class Result, class... Parameters>
    void DefineTyped(std::string method, std::function<Result(Parameters...)> function) {
        const auto run = [function](const Core::Value::List& arguments) {
            return Apply(function, arguments, std::index_sequence_for<Parameters...>());
        };
        SetMethod(std::move(method), {sizeof...(Parameters), run});
    }

    template <class Result, class... Parameters, size_t... Index>
    static Core::Value Apply(const std::function<Result(Parameters...)>& function,
                             [[maybe_unused]] const Core::Value::List& arguments, std::index_sequence<Index...>) {
        const auto call = [&] { return function(arguments[Index].template To<std::remove_cvref_t<Parameters>>()...); };
        if constexpr (std::is_void_v<Result>) {
            return call(), Core::Value();
        } else {
            return Core::Value::Box(call());
        }
    }

    void SetMethod(std::string name, Method method);
    Core::Value Invoke(std::string_view method, const Core::Value::List& arguments) const;
    [[nodiscard]] Core::Value Field(std::string_view field) const;
    [[nodiscard]] Pointer Required(Pointer object, std::string_view member) const;

    const std::string m_className;
    mutable std::mutex m_lock;
    Core::OrderedMap<std::string, Method> m_methods;
    Core::Value::Map m_fields;
};

}  // namespace Host
