#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Delegate.h"
#include "core/Enum.h"
#include "core/Ref.h"

namespace Core {

struct Boxed;
class Module;
class Type;
class Value;

/// The one record of `T`, made on first use. Every type has one; only a described type has bases and members in it.
/// A file that asks for a record of its own types includes "core/reflection/Reflection.h".
template <class T>
[[nodiscard]] const Type& TypeOf();

/// A place in memory together with the type of what lies there. It owns nothing.
struct Slot {
    const Type* type = nullptr;
    void* address = nullptr;

    /// The whole object, as its most derived type.
    template <class T>
    [[nodiscard]] static Slot Of(const T& object);

    explicit operator bool() const { return address != nullptr; }

    /// The same object seen as its own type or one of its bases; empty for any other type.
    [[nodiscard]] Slot As(const Type& wanted) const;

    template <class T>
    [[nodiscard]] T* As() const {
        return static_cast<T*>(As(TypeOf<T>()).address);
    }

    // From a container to what it holds. Each is only for the kinds of type that it names.

    /// List, map, optional and pointers.
    void Clear() const;

    /// List.
    [[nodiscard]] size_t Count() const;
    [[nodiscard]] Slot Item(size_t index) const;
    [[nodiscard]] Slot Append() const;
    /// Makes room for that many items in all, as a hint; it never shrinks the list.
    void Reserve(size_t count) const;

    /// Map. Adds the entry when it is absent.
    [[nodiscard]] Slot Entry(Slot key) const;

    /// Optional and pointers. Empty when they hold nothing.
    [[nodiscard]] Slot Target() const;

    /// Optional.
    [[nodiscard]] Slot Emplace() const;

    /// `shared_ptr`. Answers false for an object of another type.
    bool Share(const Boxed& object) const;
};

/// An object of any type, with shared ownership.
struct Boxed {
    const Type* type = nullptr;
    std::shared_ptr<void> object;

    [[nodiscard]] Slot Get() const { return {type, object.get()}; }

    /// Null when the object is no `T`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> As() const {
        T* part = Get().As<T>();
        return part ? std::shared_ptr<T>(object, part) : nullptr;
    }
};

/// The attributes of a type or a member: objects of any class, in the order given.
class Attributed {
public:
    /// The first attribute that is an `A`, or null.
    template <class A>
    [[nodiscard]] const A* Attribute() const {
        for (const Boxed& attribute : m_attributes) {
            if (const A* found = attribute.Get().As<A>()) return found;
        }
        return nullptr;
    }

    template <class A>
    [[nodiscard]] std::vector<const A*> Attributes() const {
        std::vector<const A*> all;
        for (const Boxed& attribute : m_attributes) {
            if (const A* found = attribute.Get().As<A>()) all.push_back(found);
        }
        return all;
    }

private:
    friend class TypeBuilderBase;

    std::vector<Boxed> m_attributes;
};

/// Marks a member that is neither stored, read nor cloned.
struct Transient {};

/// A field or a property. `owner` is an object of the declaring type or of one derived from it.
class Member : public Attributed {
public:
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const Type& GetType() const { return m_type(); }
    [[nodiscard]] const Type& DeclaringType() const { return *m_declaringType; }

    [[nodiscard]] bool IsField() const { return !m_get && !m_set; }
    [[nodiscard]] bool CanRead() const { return IsField() || m_get; }
    [[nodiscard]] bool CanWrite() const { return IsField() || m_set; }
    [[nodiscard]] bool IsTransient() const { return m_transient; }

    /// Where the field lies. Only for a field.
    [[nodiscard]] Slot In(Slot owner) const;

    /// Where the field lies in an object of its declaring type, in bytes from its start. Only for a field.
    [[nodiscard]] std::ptrdiff_t Offset() const { return m_offset; }

    [[nodiscard]] Value Get(Slot owner) const;

    /// Converts the value to the member's type as `Value::To` does.
    void Set(Slot owner, const Value& value) const;

private:
    friend class TypeBuilderBase;

    std::string m_name;
    const Type& (*m_type)() = nullptr;  ///< Asked late, so that a type can have members of its own type.
    const Type* m_declaringType = nullptr;
    std::ptrdiff_t m_offset = 0;
    Delegate<Value(void*)> m_get;
    Delegate<void(void*, const Value&)> m_set;
    bool m_transient = false;
};

class Method : public Attributed {
public:
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] size_t ParameterCount() const { return m_parameterCount; }

    /// Converts the arguments as `Value::To` does; a wrong number of them is an `ArgumentError`.
    Value Invoke(Slot owner, const std::vector<Value>& arguments) const;

private:
    friend class TypeBuilderBase;

    std::string m_name;
    const Type* m_declaringType = nullptr;
    size_t m_parameterCount = 0;
    Delegate<Value(void*, const Value*)> m_invoke;
};

// clang-format off
enum class TypeKind : uint8_t {
    Bool, Char16, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double, Text,
    Enum,
    Any,        ///< `Value`
    List,       ///< `std::vector`
    Map,        ///< `OrderedMap`, or a map of the standard library
    Optional,   ///< `std::optional`
    Shared,     ///< `std::shared_ptr`
    Reference,  ///< `Ref`
    Class,
};
// clang-format on

/// What code that knows a type only at run time can do with its objects. An entry that does not apply is null.
struct TypeOperations {
    std::shared_ptr<void> (*create)() = nullptr;           ///< For a type with a public default constructor.
    std::shared_ptr<void> (*copy)(const void*) = nullptr;  ///< For a copyable type without virtual functions.
    void (*assign)(void* to, const void* from) = nullptr;  ///< Likewise.

    // A class that describes a text form.
    std::string (*print)(const void*) = nullptr;
    void (*parse)(void*, std::string_view) = nullptr;

    // Enum
    int64_t (*number)(const void*) = nullptr;
    void (*setNumber)(void*, int64_t) = nullptr;

    // List, Map, Optional, Shared and Reference
    void (*clear)(void*) = nullptr;

    // List
    size_t (*size)(const void*) = nullptr;
    void* (*item)(void*, size_t index) = nullptr;
    void* (*append)(void*) = nullptr;
    void (*reserve)(void*, size_t count) = nullptr;

    // Map
    void (*forEachEntry)(void*, const Delegate<void(Slot key, Slot value)>& visit) = nullptr;
    void* (*entry)(void*, const void* key) = nullptr;  ///< Finds or adds.

    // Optional, Shared and Reference
    Slot (*target)(void*) = nullptr;                                           ///< Empty when there is none.
    void* (*emplace)(void*) = nullptr;                                         ///< Optional
    Boxed (*shared)(const void*) = nullptr;                                    ///< Shared
    void (*setShared)(void*, const std::shared_ptr<void>& element) = nullptr;  ///< Shared
    Ref<Tracked> (*reference)(const void*) = nullptr;                          ///< Reference
    bool (*setReference)(void*, const Ref<Tracked>&) = nullptr;                ///< Reference; false for a wrong type.
};

/// What is known of a type at run time. Its identity is the address of this record: a class of a module that is loaded
/// again has its predecessor's name, and a record of its own. Records never change once made, and live for the process.
class Type : public Attributed {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// The record of the type that `info` names.
    [[nodiscard]] static const Type& Of(const std::type_info& info);

    /// "Main", and "HotFix.Main".
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::string& FullName() const { return m_fullName; }
    [[nodiscard]] const std::string& ToString() const { return m_fullName; }

    /// Null for a type that no module lists.
    [[nodiscard]] const Module* GetModule() const { return m_module; }

    [[nodiscard]] TypeKind Kind() const { return m_kind; }
    [[nodiscard]] size_t Size() const { return m_size; }
    [[nodiscard]] bool IsAbstract() const { return m_abstract; }
    [[nodiscard]] bool IsDescribed() const { return m_described; }
    [[nodiscard]] const TypeOperations& Operations() const { return m_operations; }

    /// What a list, map, optional or pointer holds, and a map's key. Only for those kinds.
    [[nodiscard]] const Type& Element() const { return *m_element; }
    [[nodiscard]] const Type& Key() const { return *m_key; }

    [[nodiscard]] std::span<const Enumerator> Enumerators() const { return m_enumerators; }

    /// The first of the described bases; any further ones are its interfaces.
    [[nodiscard]] const Type* Base() const { return m_bases.empty() ? nullptr : m_bases.front().type; }

    /// Whether this is `other`, derives from it or implements it.
    [[nodiscard]] bool IsA(const Type& other) const;

    template <class T>
    [[nodiscard]] bool IsA() const {
        return IsA(TypeOf<T>());
    }

    /// Fields and properties in the order described, those of the bases first.
    [[nodiscard]] const std::vector<Member>& Members() const { return m_members; }
    [[nodiscard]] const std::vector<Method>& Methods() const { return m_methods; }

    /// Null when there is none. A member of a derived class hides one of its base.
    [[nodiscard]] const Member* FindMember(std::string_view name) const;
    [[nodiscard]] const Method* FindMethod(std::string_view name) const;

    /// The same for a name that must be there: `KeyNotFoundError`, naming the type, the name and the methods that it
    /// has, when it is not. The way to call a method given by text, where a typo would otherwise be a null.
    [[nodiscard]] const Method& GetMethod(std::string_view name) const;

    [[nodiscard]] bool CanCreate() const { return m_operations.create != nullptr; }

    /// A new object from the default constructor; `InvalidOperationError` when the type has none.
    [[nodiscard]] Boxed Create() const;

    /// The same as a `T`; `InvalidCastError`, before anything is constructed, when the type is no `T`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Create() const {
        RequireIsA(TypeOf<T>());
        return Create().As<T>();
    }

    bool operator==(const Type& other) const { return this == &other; }

private:
    friend class Module;
    friend class TypeBuilderBase;
    friend struct Slot;

    struct BaseClass {
        const Type* type;
        void* (*upcast)(void*);
    };

    explicit Type(std::string fullName);
    static Type& RecordOf(const std::type_info& info);
    void RequireIsA(const Type& other) const;

    std::string m_fullName;
    std::string m_name;
    mutable const Module* m_module = nullptr;
    TypeKind m_kind = TypeKind::Class;
    size_t m_size = 0;
    bool m_built = false;
    bool m_abstract = false;
    bool m_described = false;
    TypeOperations m_operations;
    const Type* m_element = nullptr;
    const Type* m_key = nullptr;
    std::span<const Enumerator> m_enumerators;
    std::vector<BaseClass> m_bases;
    std::vector<Member> m_members;
    std::vector<Method> m_methods;
};

/// The record of the object's most derived type.
template <class T>
[[nodiscard]] const Type& TypeOf(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return Type::Of(typeid(object));
    } else {
        return TypeOf<T>();
    }
}

template <class T>
Slot Slot::Of(const T& object) {
    const Slot seen{&TypeOf<T>(), const_cast<T*>(std::addressof(object))};
    if constexpr (std::is_polymorphic_v<T>) {
        // Nothing is known of a subclass that was never described, so its objects count as what they are seen as.
        const Slot whole{&TypeOf(object), const_cast<void*>(IdentityOf(std::addressof(object)))};
        if (whole.type->IsA(*seen.type) || (whole.type->m_built && !seen.type->IsDescribed())) return whole;
    }
    return seen;
}

}  // namespace Core
