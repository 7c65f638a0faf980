/*
 * Holds the parts of `Value` that need the reflection records, JSON or the mapper. Values go in
 * through the constructors or `CopyOf`, which brings a typed place in memory into one of the
 * variant's alternatives. `Content` goes the other way and gives the place and type of what is
 * held, on which formatting, casts and error texts rest. Conversion into another type is left to
 * `Mapper::Read`.
 */
#include "core/reflection/Value.h"

#include "core/reflection/Json.h"
#include "core/reflection/Mapper.h"
#include "core/reflection/Reflection.h"

namespace Core {
namespace {

FormatArgument ObjectAsArgument(Slot object) {
    if (!object) return FormatArgument("");
    const TypeOperations& operations = object.type->Operations();
    if (operations.print) return FormatArgument(operations.print(object.address));
    if (!operations.number) return FormatArgument(object.type);

    const int64_t number = operations.number(object.address);
    // With two enumerators of equal value the first one listed gives the name. A number without a
    // name, such as 3 where only 1 and 2 are listed, is printed as it is.
    for (const Enumerator& enumerator : object.type->Enumerators()) {
        if (enumerator.value == number) return FormatArgument(enumerator.name);
    }
    return FormatArgument(number);
}

}  // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The parameter is a complete value before the old content is dropped, so `v = v["a"]` works
// although the source lies inside `v`.
Value& Value::operator=(Value other) noexcept {
    m_held = std::move(other.m_held);
    return *this;
}

// A null pointer becomes none, while "" becomes an empty text; the two are not equal.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : m_held(std::string(text)) {}
Value::Value(std::string text) : m_held(std::move(text)) {}
Value::Value(List list) : m_held(std::move(list)) {}
Value::Value(Map map) : m_held(std::move(map)) {}

Value::Value(Boxed object) {
    // A box without an object stays none, so `IsNone` holds for it and `IsObject` does not.
    if (object.object) m_held = std::move(object);
}

Value Value::CopyOf(Slot slot) {
    Value copy;
    // The empty slot is tested first because `VisitScalar` reads the slot's type, which may be
    // null there.
    if (!slot || VisitScalar(slot, [&](const auto& scalar) { copy = scalar; })) return copy;
    // These three come before the operations, since `copy` would wrap a `Value`, list or map in a
    // box as a foreign object.
    if (const auto* value = slot.As<Value>()) return *value;
    if (const auto* list = slot.As<List>()) return *list;
    if (const auto* map = slot.As<Map>()) return *map;

    const TypeOperations& operations = slot.type->Operations();
    // Only an optional has `emplace`. Its content is copied in its place, and an empty one gives
    // an empty slot and so none.
    if (operations.emplace) return CopyOf(operations.target(slot.address));
    // Pointers share their object here; nothing behind them is copied.
    if (operations.shared) return operations.shared(slot.address);
    if (operations.reference) return operations.reference(slot.address);
    // Enumerators and typed containers such as `std::vector<int>` arrive here and are boxed under
    // their own type.
    if (operations.copy) return Boxed{slot.type, operations.copy(slot.address)};

    // For types without `copy`, such as polymorphic ones: a new object is filled from the old.
    // `Create` throws when there is no default constructor.
    Boxed object = slot.type->Create();
    Mapper::Clone(slot, object.Get());
    return object;
}

bool Value::IsInteger() const {
    // C++ counts `bool` and `char16_t` as integral, so they are taken out by name.
    return std::visit([]<class T>(const T&) { return std::is_integral_v<T> && !Detail::OneOf<T, bool, char16_t>; },
                      m_held);
}

Slot Value::Content() const {
    return std::visit(
        []<class T>(const T& held) -> Slot {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, Boxed>) {
                return held.Get();
            } else if constexpr (std::is_same_v<T, Ref<Tracked>>) {
                return held ? Slot::Of(*held) : Slot();
            } else {
                return Slot::Of(held);
            }
        },
        m_held);
}

void Value::AssignTo(Slot slot) const { Mapper::Read(*this, slot); }

const Value& Value::operator[](std::string_view name) const {
    // Allocated once and not freed, so the reference stays valid while other statics are destroyed
    // at exit.
    static const auto& none = *new Value;
    const Map* map = TryAs<Map>();
    const Value* member = map ? map->Find(name) : nullptr;
    return member ? *member : none;
}

FormatArgument Value::ToFormatArgument() const {
    if (Is<List>() || Is<Map>()) return FormatArgument(Json::Write(*this));
    if (IsNone() || IsObject()) return ObjectAsArgument(Content());
    // A placeholder: what remains is a scalar or text, so the visitor replaces it.
    FormatArgument argument("");
    VisitScalar(Content(), [&](const auto& scalar) { argument = FormatArgument(scalar); });
    return argument;
}

bool Value::operator==(const Value& other) const {
    if (m_held.index() != other.m_held.index()) return false;
    return std::visit(
        [&]<class T>(const T& left) {
            // The equal indexes checked above keep `std::get` from throwing.
            const T& right = std::get<T>(other.m_held);
            if constexpr (std::is_same_v<T, Boxed>) {
                // Boxing an enumerator allocates a new object each time, so comparing addresses
                // would make equal enumerators differ.
                const auto number = left.type == right.type ? left.type->Operations().number : nullptr;
                return number ? number(left.object.get()) == number(right.object.get()) : left.object == right.object;
            } else {
                return left == right;
            }
        },
        m_held);
}

void Value::ThrowInvalidCast(const Type& wanted) const {
    // None and a handle to a destroyed object both have empty content and are reported as null.
    const Slot held = Content();
    throw InvalidCastError(Format("Cannot cast {0} to {1}.", held ? held.type->FullName() : "null", wanted));
}

}  // namespace Core
