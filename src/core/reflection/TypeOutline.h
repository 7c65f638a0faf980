/*
 * Builds, for a `T` known at compile time, a table of plain function pointers through which code
 * that holds only a `void*` can work on a `T`. `OutlineOf` is the entry: it lets `OutlineOfKind`
 * choose one builder by the traits of `T`, then adds the size and the operations that do not
 * depend on the kind. The lambdas capture nothing, since `T` is fixed by the template, so they
 * convert to function pointers and need no state. Builders for containers and pointers call
 * `TypeOf` for what they hold, so outlining a container asks for the records of its parts too.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/reflection/Type.h"
#include "core/reflection/Value.h"

// What the compiler alone can tell of a type: its kind, and the operations that go with that kind.
namespace Core::Detail {

struct TypeOutline {
    TypeKind kind = TypeKind::Class;
    std::string_view name;  ///< Of a scalar or a family of containers. A class goes by its own.
    const Type* element = nullptr;
    const Type* key = nullptr;
    std::span<const Enumerator> enumerators;
    TypeOperations operations;
    size_t size = 0;
    bool isAbstract = false;
    // Left false by the builders below, which see only what the traits of `T` tell.
    bool isDescribed = false;
};

// The cast is unchecked. The address must be that of a `T` itself, not of a base part or a derived
// object whose `T` part lies elsewhere.
template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}
template <class T>
const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

// `append` needs items that can be made from nothing. `std::vector<bool>` is left out because its
// items are packed bits without an address, so `item` could not point at one; it ends up as a
// plain class.
template <class T>
concept ListLike = IsInstanceOf<T, std::vector> && std::default_initializable<typename T::value_type> &&
                   !std::is_same_v<typename T::value_type, bool>;

// Asks for behaviour instead of a certain template: `map[key]` must give a reference to the mapped
// value. That lets in `std::map` and `std::unordered_map`, and keeps out sets and multimaps.
template <class T>
concept MapLike = requires(T map, typename T::key_type key) {
    { map[key] } -> std::same_as<typename T::mapped_type&>;
} && std::default_initializable<typename T::mapped_type>;

/// The standard containers claim to be copyable whatever they hold.
template <class T>
constexpr bool IsCopyable() {
    // Looks at the items, because the trait is true even for a
    // `std::vector<std::unique_ptr<int>>`, and the copy lambda in `OutlineOf` would then fail to
    // compile. Nested lists recurse until something else is reached.
    if constexpr (IsInstanceOf<T, std::vector>) {
        return IsCopyable<typename T::value_type>();
    } else if constexpr (MapLike<T>) {
        return IsCopyable<typename T::mapped_type>();
    } else {
        // Polymorphic types are refused because copying through a base type would slice off the
        // derived part.
        return !std::is_polymorphic_v<T> && std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>;
    }
}

template <class T>
TypeOutline ScalarOutline() {
    if (std::is_same_v<T, bool>) return {.kind = TypeKind::Bool, .name = "bool"};
    if (std::is_same_v<T, char16_t>) return {.kind = TypeKind::Char16, .name = "char16"};
    if (std::is_same_v<T, int8_t>) return {.kind = TypeKind::Int8, .name = "int8"};
    if (std::is_same_v<T, uint8_t>) return {.kind = TypeKind::UInt8, .name = "uint8"};
    if (std::is_same_v<T, int16_t>) return {.kind = TypeKind::Int16, .name = "int16"};
    if (std::is_same_v<T, uint16_t>) return {.kind = TypeKind::UInt16, .name = "uint16"};
    if (std::is_same_v<T, int32_t>) return {.kind = TypeKind::Int32, .name = "int32"};
    if (std::is_same_v<T, uint32_t>) return {.kind = TypeKind::UInt32, .name = "uint32"};
    if (std::is_same_v<T, int64_t>) return {.kind = TypeKind::Int64, .name = "int64"};
    if (std::is_same_v<T, uint64_t>) return {.kind = TypeKind::UInt64, .name = "uint64"};
    if (std::is_same_v<T, float>) return {.kind = TypeKind::Float, .name = "float"};
    if (std::is_same_v<T, double>) return {.kind = TypeKind::Double, .name = "double"};
    // What is left is `std::string`, as `OutlineOfKind` calls this only for scalars and that type.
    return {.kind = TypeKind::Text, .name = "string"};
}

template <class T>
TypeOutline EnumOutline() {
    TypeOutline outline{.kind = TypeKind::Enum};
    // An enum without listed names keeps an empty span, and its values can then be shown only as
    // numbers.
    if constexpr (NamedEnum<T>) outline.enumerators = EnumeratorsOf(T());
    outline.operations.number = [](const void* at) { return static_cast<int64_t>(At<T>(at)); };
    // The number is not compared with the enumerators, and one too wide is cut to the underlying
    // type: 300 stored in an enum over `uint8_t` becomes 44.
    outline.operations.setNumber = [](void* at, int64_t number) { At<T>(at) = static_cast<T>(number); };
    return outline;
}

template <class T>
TypeOutline ListOutline() {
    TypeOutline outline{.kind = TypeKind::List, .name = "List", .element = &TypeOf<typename T::value_type>()};
    outline.operations.size = [](const void* at) { return At<T>(at).size(); };
    // The index is not checked. The address holds only until the vector reallocates, which
    // `append` and `reserve` can cause.
    outline.operations.item = [](void* at, size_t index) -> void* { return &At<T>(at)[index]; };
    outline.operations.append = [](void* at) -> void* { return &At<T>(at).emplace_back(); };
    outline.operations.reserve = [](void* at, size_t count) { At<T>(at).reserve(count); };
    return outline;
}

template <class T>
TypeOutline MapOutline() {
    using Key = typename T::key_type;
    using Mapped = typename T::mapped_type;
    TypeOutline outline{.kind = TypeKind::Map, .name = "Map", .element = &TypeOf<Mapped>(), .key = &TypeOf<Key>()};
    // `operator[]` inserts a default value for an absent key, so even a lookup can change the map.
    // `key` must point at exactly a `Key`.
    outline.operations.entry = [](void* at, const void* key) -> void* { return &At<T>(at)[At<Key>(key)]; };
    outline.operations.forEachEntry = [](void* at, const Delegate<void(Slot, Slot)>& visit) {
        // `Slot::Of` drops the const from the key, so a visitor must not write through the key's
        // slot: that would upset the order or hashing of a standard map. The value's slot may be
        // written.
        for (auto& [key, value] : At<T>(at)) visit.InvokeHeld(Slot::Of(key), Slot{&TypeOf<Mapped>(), &value});
    };
    return outline;
}

template <class T, class Element>
TypeOutline PointerOutline(TypeKind kind, std::string_view name) {
    TypeOutline outline{.kind = kind, .name = name, .element = &TypeOf<Element>()};
    TypeOperations& operations = outline.operations;
    // `Slot::Of` reports the most derived type it can, so a pointer to a base yields the slot of
    // the derived object behind it.
    operations.target = [](void* at) { return At<T>(at) ? Slot::Of(*At<T>(at)) : Slot(); };
    if constexpr (IsInstanceOf<T, std::optional>) {
        // Destroys a value already held and puts a default one in its place.
        operations.emplace = [](void* at) -> void* { return &At<T>(at).emplace(); };
    } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
        // Going through `Value` boxes the whole object under its run-time type while sharing the
        // same ownership. The null test comes first because a null pointer makes a `Value` of
        // none, on which `As<Boxed>` throws.
        operations.shared = [](const void* at) { return At<T>(at) ? Value(At<T>(at)).As<Boxed>() : Boxed(); };
        operations.setShared = [](void* at, const std::shared_ptr<void>& element) {
            // A cast from `void` cannot adjust the address, so `element` must already point at the
            // `Element` part. For a second base that is not where the whole object starts.
            At<T>(at) = std::static_pointer_cast<Element>(element);
        };
    } else {
        operations.reference = [](const void* at) { return At<T>(at).template As<Tracked>(); };
        operations.setReference = [](void* at, const Ref<Tracked>& object) {
            // The handle is assigned before it is tested, so its old target is let go even when
            // the answer is false.
            return static_cast<bool>(At<T>(at) = object.As<Element>());
        };
    }
    return outline;
}

template <class T>
TypeOutline OutlineOfKind() {
    // The first match wins. `Value` is caught before the general class case, and a type that fits
    // no branch, such as a vector of items without a default constructor, becomes a plain class.
    if constexpr (Scalar<T> || std::is_same_v<T, std::string>) {
        return ScalarOutline<T>();
    } else if constexpr (std::is_enum_v<T>) {
        return EnumOutline<T>();
    } else if constexpr (std::is_same_v<T, Value>) {
        return {.kind = TypeKind::Any};
    } else if constexpr (ListLike<T>) {
        return ListOutline<T>();
    } else if constexpr (MapLike<T>) {
        return MapOutline<T>();
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        return PointerOutline<T, typename T::value_type>(TypeKind::Optional, "Optional");
    } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
        return PointerOutline<T, typename T::element_type>(TypeKind::Shared, "Shared");
    } else if constexpr (IsInstanceOf<T, Ref>) {
        // The call to `Get` is never run; only its return type is used, to learn what the handle
        // points at.
        return PointerOutline<T, std::remove_pointer_t<decltype(T().Get())>>(TypeKind::Reference, "Ref");
    } else {
        return {.isAbstract = std::is_abstract_v<T>};
    }
}

template <class T>
TypeOutline OutlineOf() {
    TypeOutline outline = OutlineOfKind<T>();
    outline.size = sizeof(T);
    TypeOperations& operations = outline.operations;
    // An abstract class or one without a default constructor fails this test and leaves `create`
    // null, which `Type::CanCreate` reports.
    if constexpr (std::default_initializable<T>) {
        // The `shared_ptr<void>` remembers how to destroy a `T`, so the owner need not know the
        // type.
        operations.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (IsCopyable<T>()) {
        operations.copy = [](const void* from) -> std::shared_ptr<void> { return std::make_shared<T>(At<T>(from)); };
        operations.assign = [](void* to, const void* from) { At<T>(to) = At<T>(from); };
    }
    if constexpr (ListLike<T> || MapLike<T> || IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::shared_ptr> ||
                  IsInstanceOf<T, Ref>) {
        // Assigning a fresh `T` empties a container and makes a pointer let go of its object
        // without changing that object.
        operations.clear = [](void* at) { At<T>(at) = T(); };
    }
    return outline;
}

}  // namespace Core::Detail
