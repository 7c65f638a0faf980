#include "core/reflection/Type.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include <cxxabi.h>

#include "core/reflection/Reflection.h"
#include "core/text/Format.h"
#include "core/text/Text.h"

namespace Core {
namespace {

/// Keyed by the address of the `type_info` and not by its name, which a reloaded class shares with its predecessor.
/// Containers are keyed by what they hold, since each module has a `type_info` of its own for them.
struct Records {
    std::recursive_mutex lock;
    std::unordered_map<const std::type_info*, Type*> byInfo;
    std::map<std::tuple<std::string_view, const Type*, const Type*>, Type*> containers;
};

Records& TheRecords() {
    static auto& records = *new Records;
    return records;
}

std::string DottedName(const std::type_info& info) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), std::free);
    return Replace(Replace(demangled ? demangled.get() : info.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortName(const std::string& fullName) {
    return fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
}

template <class Named>
const Named* FindLast(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::find_if(all.rbegin(), all.rend(), [name](const Named& one) { return one.Name() == name; });
    return found == all.rend() ? nullptr : &*found;
}

void* AddressAs(Slot owner, const Type& declaringType) {
    if (!owner) throw NullReferenceError(Format("A member of {0} needs an object.", declaringType));
    if (const Slot part = owner.As(declaringType)) return part.address;
    throw InvalidCastError(Format("{0} is no {1}.", owner.type, declaringType));
}

}  // namespace

Slot Slot::As(const Type& wanted) const {
    if (!address || type == &wanted) return *this;
    for (const auto& base : type->m_bases) {
        if (const Slot part = Slot{base.type, base.upcast(address)}.As(wanted)) return part;
    }
    return {};
}

void Slot::Clear() const { type->Operations().clear(address); }
size_t Slot::Count() const { return type->Operations().size(address); }
Slot Slot::Item(size_t index) const { return {&type->Element(), type->Operations().item(address, index)}; }
Slot Slot::Append() const { return {&type->Element(), type->Operations().append(address)}; }
void Slot::Reserve(size_t count) const { type->Operations().reserve(address, count); }
Slot Slot::Entry(Slot key) const { return {&type->Element(), type->Operations().entry(address, key.address)}; }
Slot Slot::Target() const { return type->Operations().target(address); }
Slot Slot::Emplace() const { return {&type->Element(), type->Operations().emplace(address)}; }

bool Slot::Share(const Boxed& object) const {
    const Slot part = object.Get().As(type->Element());
    if (part) type->Operations().setShared(address, {object.object, part.address});
    return static_cast<bool>(part);
}

Slot Member::In(Slot owner) const {
    if (!IsField()) throw InvalidOperationError(Format("{0}.{1} is not a field.", m_declaringType, m_name));
    return {&GetType(), static_cast<std::byte*>(AddressAs(owner, *m_declaringType)) + m_offset};
}

Value Member::Get(Slot owner) const {
    if (!CanRead()) throw InvalidOperationError(Format("{0}.{1} cannot be read.", m_declaringType, m_name));
    return m_get ? m_get(AddressAs(owner, *m_declaringType)) : Value::CopyOf(In(owner));
}

void Member::Set(Slot owner, const Value& value) const {
    if (!CanWrite()) throw InvalidOperationError(Format("{0}.{1} cannot be written.", m_declaringType, m_name));
    m_set ? m_set(AddressAs(owner, *m_declaringType), value) : value.AssignTo(In(owner));
}

Value Method::Invoke(Slot owner, const std::vector<Value>& arguments) const {
    if (arguments.size() != m_parameterCount) {
        throw ArgumentError(Format("{0}.{1} takes {2} arguments, not {3}.", m_declaringType, m_name, m_parameterCount,
                                   arguments.size()));
    }
    return m_invoke(AddressAs(owner, *m_declaringType), arguments.data());
}

Type::Type(std::string fullName) : m_fullName(std::move(fullName)), m_name(ShortName(m_fullName)) {}

const Type& Type::Of(const std::type_info& info) { return RecordOf(info); }

Type& Type::RecordOf(const std::type_info& info) {
    const std::lock_guard lock(TheRecords().lock);
    Type*& record = TheRecords().byInfo[&info];
    if (!record) record = new Type(DottedName(info));
    return *record;
}

bool Type::IsA(const Type& other) const {
    return this == &other || std::ranges::any_of(m_bases, [&](const BaseClass& base) { return base.type->IsA(other); });
}

const Member* Type::FindMember(std::string_view name) const { return FindLast(m_members, name); }
const Method* Type::FindMethod(std::string_view name) const { return FindLast(m_methods, name); }

const Method& Type::GetMethod(std::string_view name) const {
    if (const Method* found = FindMethod(name)) return *found;
    std::vector<std::string> names;
    for (const Method& method : m_methods) names.push_back(Format("\"{0}\"", method.Name()));
    throw KeyNotFoundError(Format("{0} describes no method \"{1}\". It describes {2}.", m_fullName, name,
                                  names.empty() ? "none" : Join(names, ", ")));
}

Boxed Type::Create() const {
    if (!CanCreate()) throw InvalidOperationError(Format("{0} has no public default constructor.", m_fullName));
    return {this, m_operations.create()};
}

void Type::RequireIsA(const Type& other) const {
    if (!IsA(other)) throw InvalidCastError(Format("{0} is no {1}.", m_fullName, other));
}

const Type& TypeBuilderBase::Build(const std::type_info& info, const Outline& outline, void (*describe)(Type&)) {
    Type* type = nullptr;
    {
        const std::lock_guard lock(TheRecords().lock);
        if (outline.element) {
            Type*& container = TheRecords().containers[{info.name(), outline.key, outline.element}];
            if (!container) {
                const std::string key = outline.key ? outline.key->FullName() + ", " : "";
                container = new Type(Format("{0}<{1}{2}>", outline.name, key, outline.element));
            }
            type = container;
        } else {
            type = &Type::RecordOf(info);
            if (!outline.name.empty()) type->m_name = type->m_fullName = outline.name;
        }
        if (std::exchange(type->m_built, true)) return *type;
        type->m_kind = outline.kind;
        type->m_size = outline.size;
        type->m_abstract = outline.isAbstract;
        type->m_described = outline.isDescribed;
        type->m_operations = outline.operations;
        type->m_element = outline.element;
        type->m_key = outline.key;
        type->m_enumerators = outline.enumerators;
    }
    if (describe) describe(*type);
    return *type;
}

void TypeBuilderBase::AddBase(const Type& base, void* (*upcast)(void*)) {
    m_type.m_bases.push_back({&base, upcast});
    m_type.m_members.insert(m_type.m_members.end(), base.m_members.begin(), base.m_members.end());
    m_type.m_methods.insert(m_type.m_methods.end(), base.m_methods.begin(), base.m_methods.end());
}

void TypeBuilderBase::AddAttribute(Boxed attribute) { m_type.m_attributes.push_back(std::move(attribute)); }

Member& TypeBuilderBase::AddMember(std::string_view name, const Type& (*type)(), AttributeList attributes) {
    Member& member = m_type.m_members.emplace_back();
    member.m_name = name;
    member.m_type = type;
    member.m_declaringType = &m_type;
    member.m_attributes = attributes;
    member.m_transient = member.Attribute<Transient>() != nullptr;
    return member;
}

void TypeBuilderBase::AddField(std::string_view name, const Type& (*type)(), std::ptrdiff_t offset,
                               AttributeList attributes) {
    AddMember(name, type, attributes).m_offset = offset;
}

void TypeBuilderBase::AddProperty(std::string_view name, const Type& (*type)(), Delegate<Value(void*)> get,
                                  Delegate<void(void*, const Value&)> set, AttributeList attributes) {
    Member& member = AddMember(name, type, attributes);
    member.m_get = std::move(get);
    member.m_set = std::move(set);
}

void TypeBuilderBase::AddMethod(std::string_view name, size_t parameterCount,
                                Delegate<Value(void*, const Value*)> invoke, AttributeList attributes) {
    Method& method = m_type.m_methods.emplace_back();
    method.m_name = name;
    method.m_declaringType = &m_type;
    method.m_parameterCount = parameterCount;
    method.m_invoke = std::move(invoke);
    method.m_attributes = attributes;
}

#define VELKO_INSTANTIATE(T) template const Type& TypeOf<T>();
VELKO_FOR_EACH(VELKO_INSTANTIATE, VELKO_DETAIL_COMMON_TYPES)
#undef VELKO_INSTANTIATE

}  // namespace Core
