#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "core/reflection/Type.h"
#include "core/text/Format.h"

namespace Core {

namespace Detail {
template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);

template <class T, template <class...> class Template>
constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
constexpr bool IsInstanceOf<Template<Args...>, Template> = true;
}  // namespace Detail

template <class T>
concept Scalar = Detail::OneOf<T, bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                               uint64_t, float, double>;

/// Any value, and a JSON token: none, a scalar of exactly the width it was given in, text, a list, a map, or an object.
///
/// A copy copies text, lists and maps, and shares an object. Include "core/reflection/Reflection.h" to put objects in
/// or to take them out.
class Value {
public:
    using List = std::vector<Value>;
    using Map = OrderedMap<std::string, Value>;

    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Value(std::nullptr_t) : Value() {}
    Value(std::nullopt_t) : Value() {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(Boxed object);

    template <Scalar T>
    Value(T scalar) : m_held(std::in_place_type<T>, scalar) {}

    template <class E>
        requires std::is_enum_v<E>
    Value(E enumerator) : Value(Boxed{&TypeOf<E>(), std::make_shared<E>(enumerator)}) {}

    template <class T>
    Value(std::optional<T> optional) : Value(optional ? Box(std::move(*optional)) : Value()) {}

    template <class T>
    Value(const std::shared_ptr<T>& object) : Value() {
        if (!object) return;
        const Slot whole = Slot::Of(*object);
        m_held = Boxed{whole.type, {std::const_pointer_cast<std::remove_const_t<T>>(object), whole.address}};
    }

    template <class T>
    Value(const Ref<T>& object) : Value() {
        if (object) m_held = object.template As<Tracked>();
    }

    /// As the constructors do, and for any other type as an object that holds the value.
    template <class T>
    [[nodiscard]] static Value Box(T value) {
        if constexpr (std::is_convertible_v<T, Value>) {
            return value;
        } else {
            return Boxed{&TypeOf<T>(), std::make_shared<T>(std::move(value))};
        }
    }

    /// `Box`, for a type that is known only at run time.
    [[nodiscard]] static Value CopyOf(Slot slot);

    [[nodiscard]] bool IsNone() const { return m_held.index() == 0; }
    [[nodiscard]] bool IsInteger() const;
    [[nodiscard]] bool IsNumber() const { return IsInteger() || Is<float>() || Is<double>(); }
    [[nodiscard]] bool IsObject() const { return m_held.index() >= std::variant_size_v<Held> - 2; }

    /// Where the held value or object lies, and its type; empty for none and for a destroyed object.
    [[nodiscard]] Slot Content() const;

    /// The held `T`, or the held object seen as a `T`; null for anything else. Nothing is converted.
    template <class T>
    [[nodiscard]] const T* TryAs() const {
        if constexpr (Scalar<T> || Detail::OneOf<T, std::string, List, Map, Boxed, Ref<Tracked>>) {
            return std::get_if<T>(&m_held);
        } else {
            return Content().As<T>();
        }
    }
    template <class T>
    [[nodiscard]] T* TryAs() {
        return const_cast<T*>(std::as_const(*this).TryAs<T>());
    }

    template <class T>
    [[nodiscard]] bool Is() const {
        return TryAs<T>() != nullptr;
    }

    /// The same, with an `InvalidCastError` for anything else.
    template <class T>
    [[nodiscard]] const T& As() const {
        if (const T* held = TryAs<T>()) return *held;
        ThrowInvalidCast(TypeOf<T>());
    }
    template <class T>
    [[nodiscard]] T& As() {
        return const_cast<T&>(std::as_const(*this).As<T>());
    }

    /// The held object, shared or as a handle; empty when it is no `T`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> AsShared() const {
        const auto* object = TryAs<Boxed>();
        return object ? object->As<T>() : nullptr;
    }
    template <class T>
    [[nodiscard]] Ref<T> AsRef() const {
        const auto* object = TryAs<Ref<Tracked>>();
        return object ? object->template As<T>() : nullptr;
    }

    /// Converts by the rules of `Mapper::Read`: between numbers, text and enumerators, and from lists and maps into
    /// containers and records. Throws `InvalidCastError`, or `OverflowError` for a number that does not fit.
    template <class T>
    [[nodiscard]] T To() const {
        T converted{};
        AssignTo({&TypeOf<T>(), std::addressof(converted)});
        return converted;
    }
    void AssignTo(Slot slot) const;

    /// The member of a map; none when it is missing or this is no map.
    [[nodiscard]] const Value& operator[](std::string_view name) const;

    /// Empty for none, JSON for a list or map, and the type's name for an object that has no text form.
    [[nodiscard]] std::string ToString() const { return ToFormatArgument().ToString(); }
    [[nodiscard]] FormatArgument ToFormatArgument() const;

    /// Values of different widths differ. Objects are equal when they are the same one, enumerators by value.
    bool operator==(const Value& other) const;

private:
    using Held = std::variant<std::monostate, bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                              int64_t, uint64_t, float, double, std::string, List, Map, Boxed, Ref<Tracked>>;

    [[noreturn]] void ThrowInvalidCast(const Type& wanted) const;

    Held m_held;
};

/// Calls `visit` with a reference to the scalar or text that lies in `slot`, and answers false for any other kind.
template <class Visitor>
bool VisitScalar(Slot slot, Visitor&& visit) {
    const auto as = [&]<class T>(std::type_identity<T>) { return visit(*static_cast<T*>(slot.address)), true; };
    switch (slot.type->Kind()) {
        case TypeKind::Bool: return as(std::type_identity<bool>());
        case TypeKind::Char16: return as(std::type_identity<char16_t>());
        case TypeKind::Int8: return as(std::type_identity<int8_t>());
        case TypeKind::UInt8: return as(std::type_identity<uint8_t>());
        case TypeKind::Int16: return as(std::type_identity<int16_t>());
        case TypeKind::UInt16: return as(std::type_identity<uint16_t>());
        case TypeKind::Int32: return as(std::type_identity<int32_t>());
        case TypeKind::UInt32: return as(std::type_identity<uint32_t>());
        case TypeKind::Int64: return as(std::type_identity<int64_t>());
        case TypeKind::UInt64: return as(std::type_identity<uint64_t>());
        case TypeKind::Float: return as(std::type_identity<float>());
        case TypeKind::Double: return as(std::type_identity<double>());
        case TypeKind::Text: return as(std::type_identity<std::string>());
        default: return false;
    }
}

}  // namespace Core
