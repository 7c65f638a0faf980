#pragma once

// How a type describes itself. The JSON mapper, the binary formats, the save documents, templates, the screen binder
// and creation by name all walk this one description. The macros stand in the type's own namespace.
//
// A plain record takes one line:
//
//     struct MailReward { std::string id; uint64_t count = 0; };
//     VELKO_RECORD(MailReward, id, count)
//
// A class names itself inside its definition, and is described, with its bases, in its .cpp file:
//
//     class Shop : public Host::Component, public IShop {
//         VELKO_CLASS(Shop);
//         ...
//
//     VELKO_DESCRIBE(Shop, Host::Component, IShop) {
//         VELKO_FIELDS(m_title, m_prices);
//         type.Field("m_buy", &Shop::m_buy, InjectPathAttribute("Panel/Buy"));
//         type.Property("Open", &Shop::Open, &Shop::SetOpen);
//         type.Method("Refresh", &Shop::Refresh);
//     }
//
// A class template defines `friend void DescribeType(Core::TypeBuilder<Self>& type)` in place. A class that is not
// described counts as derived from its nearest `VELKO_CLASS`.

#include <bit>
#include <initializer_list>
#include <utility>

#include "core/Macros.h"
#include "core/reflection/Module.h"
#include "core/reflection/Type.h"
#include "core/reflection/TypeOutline.h"
#include "core/reflection/Value.h"

namespace Core {

/// The part of `TypeBuilder` that is compiled once.
class TypeBuilderBase {
public:
    using Outline = Detail::TypeOutline;

    /// Makes the record, or finds the one that another module made for the same type.
    static const Type& Build(const std::type_info& info, const Outline& outline, void (*describe)(Type&));

protected:
    using AttributeList = std::initializer_list<Boxed>;

    explicit TypeBuilderBase(Type& type) : m_type(type) {}

    template <class A>
    static Boxed BoxAttribute(A attribute) {
        return {&TypeOf<A>(), std::make_shared<A>(std::move(attribute))};
    }

    TypeOperations& Operations() { return m_type.m_operations; }
    void AddBase(const Type& base, void* (*upcast)(void*));
    void AddAttribute(Boxed attribute);
    void AddField(std::string_view name, const Type& (*type)(), std::ptrdiff_t offset, AttributeList attributes);
    void AddProperty(std::string_view name, const Type& (*type)(), Delegate<Value(void*)> get,
                     Delegate<void(void*, const Value&)> set, AttributeList attributes);
    void AddMethod(std::string_view name, size_t parameterCount, Delegate<Value(void*, const Value*)> invoke,
                   AttributeList attributes);

private:
    Member& AddMember(std::string_view name, const Type& (*type)(), AttributeList attributes);

    Type& m_type;
};

namespace Detail {

template <class R, class... Parameters>
struct Signature {
    using Result = std::remove_cvref_t<R>;
    using Arguments = std::tuple<std::remove_cvref_t<Parameters>...>;
};
template <class R, class C, class... Parameters>
Signature<R, Parameters...> SignatureOf(R (C::*)(Parameters...));
template <class R, class C, class... Parameters>
Signature<R, Parameters...> SignatureOf(R (C::*)(Parameters...) const);

template <class Method>
using ResultOf = typename decltype(SignatureOf(Method()))::Result;
template <class Method>
using ArgumentsOf = typename decltype(SignatureOf(Method()))::Arguments;

/// What an argument is converted to: a view needs something to look at.
template <class T>
using Owning = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

template <class T, class Method, size_t... Index>
Value CallWithValues(T& object, Method method, [[maybe_unused]] const Value* arguments, std::index_sequence<Index...>) {
    const auto call = [&] {
        return (object.*
                method)(arguments[Index].template To<Owning<std::tuple_element_t<Index, ArgumentsOf<Method>>>>()...);
    };
    if constexpr (std::is_void_v<ResultOf<Method>>) {
        return call(), Value();
    } else {
        return Value::Box(call());
    }
}

}  // namespace Detail

/// Takes the description of `T`. The trailing arguments of each member are its attributes.
template <class T>
class TypeBuilder : TypeBuilderBase {
public:
    using Described = T;

    explicit TypeBuilder(Type& type) : TypeBuilderBase(type) {}

    template <class... BaseClasses>
    void Bases() {
        (AddBase(TypeOf<BaseClasses>(),
                 [](void* object) -> void* { return static_cast<BaseClasses*>(static_cast<T*>(object)); }),
         ...);
    }

    template <class A>
    void Attribute(A attribute) {
        AddAttribute(BoxAttribute(std::move(attribute)));
    }

    template <class F, class Owner, class... Attributes>
    void Field(std::string_view name, F Owner::* field, Attributes... attributes) {
        // On every ABI that we build for, a pointer to a data member is its offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<F T::*>(field));
        AddField(name, &TypeOf<F>, offset, {BoxAttribute(std::move(attributes))...});
    }

    /// Either accessor may be `nullptr`.
    template <class Getter, class Setter = std::nullptr_t, class... Attributes>
    void Property(std::string_view name, Getter getter, Setter setter = nullptr, Attributes... attributes) {
        const Type& (*type)() = nullptr;
        Delegate<Value(void*)> get;
        Delegate<void(void*, const Value&)> set;
        if constexpr (!std::is_null_pointer_v<Setter>) {
            static_assert(std::tuple_size_v<Detail::ArgumentsOf<Setter>> == 1, "A setter takes one argument.");
            type = &TypeOf<Detail::Owning<std::tuple_element_t<0, Detail::ArgumentsOf<Setter>>>>;
            set = [setter](void* object, const Value& value) { Call(object, setter, &value); };
        }
        if constexpr (!std::is_null_pointer_v<Getter>) {
            static_assert(std::tuple_size_v<Detail::ArgumentsOf<Getter>> == 0, "A getter takes no argument.");
            type = &TypeOf<Detail::Owning<Detail::ResultOf<Getter>>>;
            get = [getter](void* object) { return Call(object, getter, nullptr); };
        }
        AddProperty(name, type, std::move(get), std::move(set), {BoxAttribute(std::move(attributes))...});
    }

    template <class Function, class... Attributes>
    void Method(std::string_view name, Function method, Attributes... attributes) {
        AddMethod(name, std::tuple_size_v<Detail::ArgumentsOf<Function>>,
                  [method](void* object, const Value* arguments) { return Call(object, method, arguments); },
                  {BoxAttribute(std::move(attributes))...});
    }

    /// Has the mapper write the type as the text of its `ToString`.
    void WrittenAsText() {
        Operations().print = [](const void* object) { return static_cast<const T*>(object)->ToString(); };
        ReadFromText();
    }

    /// Has the mapper also take a text for the type, through its static `Parse`.
    void ReadFromText() {
        Operations().parse = [](void* object, std::string_view text) { *static_cast<T*>(object) = T::Parse(text); };
    }

private:
    template <class Function>
    static Value Call(void* object, Function method, const Value* arguments) {
        constexpr size_t count = std::tuple_size_v<Detail::ArgumentsOf<Function>>;
        return Detail::CallWithValues(*static_cast<T*>(object), method, arguments, std::make_index_sequence<count>());
    }
};

namespace Detail {

template <class T>
concept HasDescription = requires(TypeBuilder<T>& type) { DescribeType(type); };

template <class T>
void DescribeInto(Type& record) {
    TypeBuilder<T> type(record);
    if constexpr (HasDescription<T>) {
        DescribeType(type);
    } else if constexpr (requires(T* object) { NearestDescribed(object); }) {
        type.template Bases<std::remove_pointer_t<decltype(NearestDescribed(std::declval<T*>()))>>();
    }
}

template <class T>
const Type& BuildType() {
    TypeOutline outline = OutlineOf<T>();
    outline.isDescribed = HasDescription<T>;
    return TypeBuilderBase::Build(typeid(T), outline, std::is_class_v<T> ? &DescribeInto<T> : nullptr);
}

/// Lists `T` in the module whose statics are being initialised.
template <class T>
bool Register() {
    Module::Registering().Add(TypeOf<T>());
    return true;
}

}  // namespace Detail

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_const_v<T>) {
        return TypeOf<std::remove_const_t<T>>();
    } else {
        static const Type& type = Detail::BuildType<T>();
        return type;
    }
}

// The library holds the records of the types that everybody uses.
#define VELKO_DETAIL_COMMON_TYPES                                                                                    \
    bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,         \
        std::string, Value, Value::List, Value::Map, Tracked, Transient, std::vector<uint8_t>, std::vector<int32_t>, \
        std::vector<std::string>, std::optional<std::string>
#define VELKO_DETAIL_EXTERN_TYPE(T) extern template const Type& TypeOf<T>();
VELKO_FOR_EACH(VELKO_DETAIL_EXTERN_TYPE, VELKO_DETAIL_COMMON_TYPES)

}  // namespace Core

/// Inside a class: says that it has a description, and lets that see its private members.
#define VELKO_CLASS(Class)                                                            \
    friend void DescribeType(::Core::TypeBuilder<Class>& type);                       \
    friend void DescribeMembers(::Core::TypeBuilder<Class>& type);                    \
    [[maybe_unused]] friend Class* NearestDescribed(Class* object) { return object; } \
    static_assert(true)

/// Lists a type in its module, so that it is found by name. The other macros do this themselves.
#define VELKO_REGISTER(Class) \
    [[maybe_unused]] static const bool VELKO_UNIQUE_NAME(velkoRegistered) = ::Core::Detail::Register<Class>()

/// Opens the description of a `VELKO_CLASS`. The further arguments are its base and its interfaces.
#define VELKO_DESCRIBE(Class, ...)                        \
    void DescribeType(::Core::TypeBuilder<Class>& type) { \
        type.Bases<__VA_ARGS__>();                        \
        DescribeMembers(type);                            \
    }                                                     \
    VELKO_REGISTER(Class);                                \
    void DescribeMembers([[maybe_unused]] ::Core::TypeBuilder<Class>& type)

/// Inside a description: fields that go by their own names and have no attributes.
#define VELKO_FIELDS(...) VELKO_FOR_EACH(VELKO_DETAIL_FIELD, __VA_ARGS__) static_assert(true)
#define VELKO_DETAIL_FIELD(name) type.Field(#name, &std::remove_reference_t<decltype(type)>::Described::name);

/// Describes a struct by its public fields.
#define VELKO_RECORD(Record, ...) VELKO_DERIVED_RECORD(Record, , __VA_ARGS__)

/// The same for one with a base.
#define VELKO_DERIVED_RECORD(Record, Base, ...)                   \
    inline void DescribeType(::Core::TypeBuilder<Record>& type) { \
        type.Bases<Base>();                                       \
        VELKO_FIELDS(__VA_ARGS__);                                \
    }                                                             \
    VELKO_REGISTER(Record);
