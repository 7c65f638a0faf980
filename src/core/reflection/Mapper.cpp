#include "core/reflection/Mapper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Bytes.h"
#include "core/text/Parse.h"

namespace Core::Mapper {
namespace {

int Deeper(int depth) {
    if (depth >= MaxDepth) throw SerializationError(Format("The data is nested more than {0} levels deep.", MaxDepth));
    return depth + 1;
}

// Writing

Value WriteAt(Slot object, Nulls nulls, int depth);

Value WriteList(Slot list, Nulls nulls, int depth) {
    if (const auto* bytes = list.As<Bytes>()) return ToBase64(*bytes);
    Value::List items(list.Count());
    for (size_t i = 0; i < items.size(); ++i) items[i] = WriteAt(list.Item(i), nulls, depth);
    return items;
}

Value WriteMap(Slot map, Nulls nulls, int depth) {
    Value::Map entries;
    map.type->Operations().forEachEntry(map.address, [&](Slot key, Slot value) {
        entries.Set(Value::CopyOf(key).ToString(), WriteAt(value, nulls, depth));
    });
    return entries;
}

Value WriteRecord(Slot record, Nulls nulls, int depth) {
    Value::Map members;
    for (const Member& member : record.type->Members()) {
        if (member.IsTransient() || !member.CanRead()) continue;
        Value token = member.IsField() ? WriteAt(member.In(record), nulls, depth)
                                       : WriteAt(member.Get(record).Content(), nulls, depth);
        if (!token.IsNone() || nulls == Nulls::Write) members.Set(member.Name(), std::move(token));
    }
    return members;
}

Value WriteAt(Slot object, Nulls nulls, int depth) {
    if (!object) return {};
    const TypeOperations& operations = object.type->Operations();
    if (operations.print) return operations.print(object.address);
    switch (object.type->Kind()) {
        case TypeKind::Enum: return operations.number(object.address);
        case TypeKind::Any: return WriteAt(object.As<Value>()->Content(), nulls, depth);
        case TypeKind::List: return WriteList(object, nulls, Deeper(depth));
        case TypeKind::Map: return WriteMap(object, nulls, Deeper(depth));
        case TypeKind::Class: return WriteRecord(object, nulls, Deeper(depth));
        case TypeKind::Optional:
        case TypeKind::Shared:
        case TypeKind::Reference: return WriteAt(object.Target(), nulls, depth);
        default: return Value::CopyOf(object);
    }
}

// Reading

template <class To>
OverflowError TooLargeFor() {
    return OverflowError(Format("The number is too large or too small for {0}", TypeOf<To>()));
}

/// Whether the text is a number in the form that `ParseNumber` reads, but one that `To` cannot hold.
template <class To>
bool IsOutOfRange(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    To value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

/// None when the value is no number at all; `OverflowError` when it is one that `To` cannot hold.
template <class To, class From>
std::optional<To> ConvertNumber(const From& from) {
    if constexpr (std::is_same_v<From, std::string>) {
        if constexpr (std::is_same_v<To, bool>) {
            return ParseBool(from);
        } else {
            const std::optional<To> parsed = ParseNumber<To>(from);
            if (!parsed && IsOutOfRange<To>(from)) throw TooLargeFor<To>();
            return parsed;
        }
    } else if constexpr (!std::is_integral_v<To> || Detail::OneOf<bool, To, From>) {
        return static_cast<To>(from);
    } else {
        if constexpr (std::is_floating_point_v<From>) {
            using Limits = std::numeric_limits<To>;
            const double rounded = std::nearbyint(static_cast<double>(from));
            const double end = std::ldexp(1.0, Limits::digits);
            if (rounded >= static_cast<double>(Limits::min()) && rounded < end) return static_cast<To>(rounded);
        } else {
            if (std::in_range<To>(+from)) return static_cast<To>(from);
        }
        throw TooLargeFor<To>();
    }
}

template <class To>
std::optional<To> ConvertScalar(const Value& from) {
    const Slot held = from.Content();
    if (!held) return std::is_same_v<To, std::string> ? std::optional(To()) : std::nullopt;
    const TypeOperations& operations = held.type->Operations();

    std::optional<To> converted;
    if constexpr (std::is_same_v<To, std::string>) {
        if (held.type->Kind() <= TypeKind::Enum || operations.print) converted = from.ToString();
    } else if constexpr (std::is_same_v<To, char16_t>) {
        if (!from.Is<std::string>()) return ConvertScalar<uint16_t>(from);
        if (const auto units = ToUtf16(from.As<std::string>()); units.size() == 1) converted = units.front();
    } else if (operations.number) {
        converted = ConvertNumber<To>(operations.number(held.address));
    } else {
        VisitScalar(held, [&](const auto& scalar) { converted = ConvertNumber<To>(scalar); });
    }
    return converted;
}

class Reader {
public:
    explicit Reader(const ReadOptions& options) : m_options(options) {}

    void Read(const Value& from, Slot to) {
        if (m_options.intercept && m_options.intercept(from, to)) return;
        if (TryRead(from, to)) return;
        const Slot held = from.Content();
        throw InvalidCastError(Format("Cannot convert {0} to {1}", held ? held.type->Name() : "null", to.type));
    }

    /// The steps down to the value being read. After a failure they lead to the value that caused it.
    [[nodiscard]] std::string Place() const { return Replace(Join(m_steps, "."), ".[", "["); }

private:
    template <class Function>
    void Within(std::string step, Function read) {
        Deeper(static_cast<int>(m_steps.size()));
        m_steps.push_back(std::move(step));
        read();
        m_steps.pop_back();
    }

    bool TryRead(const Value& from, Slot to) {
        const TypeOperations& operations = to.type->Operations();
        bool converted = false;
        const auto convert = [&]<class T>(T& scalar) {
            auto value = ConvertScalar<T>(from);
            if ((converted = value.has_value())) scalar = std::move(*value);
        };
        if (VisitScalar(to, convert)) return converted;

        if (to.type->Kind() == TypeKind::Any) {
            *to.As<Value>() = from;
        } else if (const Slot same = from.Content().As(*to.type); same && operations.assign) {
            operations.assign(to.address, same.address);
        } else if (!from.Content() && operations.clear) {
            to.Clear();
        } else {
            return TryReadComposite(from, to);
        }
        return true;
    }

    bool TryReadComposite(const Value& from, Slot to) {
        switch (to.type->Kind()) {
            case TypeKind::Enum: return TryReadEnum(from, to);
            case TypeKind::Optional: Read(from, to.Emplace()); return true;
            case TypeKind::Shared: return TryReadShared(from, to);
            case TypeKind::Reference: return to.type->Operations().setReference(to.address, from.AsRef<Tracked>());
            default: break;
        }
        if (from.IsObject()) return TryReadComposite(Write(from.Content()), to);
        if (to.type->Kind() == TypeKind::List) return TryReadList(from, to);
        return to.type->Kind() == TypeKind::Map ? TryReadMap(from, to) : TryReadRecord(from, to);
    }

    static bool TryReadEnum(const Value& from, Slot to) {
        auto number = ConvertScalar<int64_t>(from);
        if (const auto* name = from.TryAs<std::string>()) {
            for (const Enumerator& enumerator : to.type->Enumerators()) {
                if (EqualsIgnoreCase(enumerator.name, *name)) number = enumerator.value;
            }
        }
        if (number) to.type->Operations().setNumber(to.address, *number);
        return number.has_value();
    }

    bool TryReadShared(const Value& from, Slot to) {
        if (from.IsObject()) return from.Is<Boxed>() && to.Share(from.As<Boxed>());

        const Type* type = &to.type->Element();
        if (const auto* name = from["$type"].TryAs<std::string>(); name && m_options.authored) {
            type = Module::FindTypeAnywhere(*name);
            if (!type || !type->IsA(to.type->Element())) {
                throw InvalidCastError(Format("\"{0}\" is no known {1}", *name, to.type->Element()));
            }
        } else if (const Slot held = to.Target()) {
            Read(from, held);
            return true;
        }
        if (!type->CanCreate()) return false;
        const Boxed made = type->Create();
        Read(from, made.Get());
        return to.Share(made);
    }

    bool TryReadList(const Value& from, Slot to) {
        if (auto* bytes = to.As<Bytes>(); bytes && from.Is<std::string>()) {
            *bytes = FromBase64(from.As<std::string>());
            return true;
        }
        const auto* items = from.TryAs<Value::List>();
        if (!items) return false;
        to.Clear();
        for (size_t i = 0; i < items->size(); ++i) {
            Within('[' + std::to_string(i) + ']', [&] { Read((*items)[i], to.Append()); });
        }
        return true;
    }

    bool TryReadMap(const Value& from, Slot to) {
        const auto* entries = from.TryAs<Value::Map>();
        if (!entries) return false;
        to.Clear();
        const Boxed key = to.type->Key().Create();
        for (const auto& [name, value] : *entries) {
            Within(name, [&] {
                Read(name, key.Get());
                Read(value, to.Entry(key.Get()));
            });
        }
        return true;
    }

    bool TryReadRecord(const Value& from, Slot to) {
        const std::vector<Member>& members = to.type->Members();
        if (const auto* entries = from.TryAs<Value::Map>()) {
            for (const auto& [name, value] : *entries) Within(name, [&] { ReadMember(value, to, name); });
        } else if (const auto* items = from.TryAs<Value::List>()) {
            if (!m_options.authored || items->size() > members.size()) return false;
            for (size_t i = 0; i < items->size(); ++i) ReadMember((*items)[i], to, members[i].Name());
        } else if (const auto parse = to.type->Operations().parse; parse && from.Is<std::string>()) {
            parse(to.address, from.As<std::string>());
        } else {
            return from.IsNone();
        }
        return true;
    }

    void ReadMember(const Value& from, Slot record, std::string_view name) {
        const Member* member = record.type->FindMember(name);
        for (const Member& candidate : record.type->Members()) {
            if (!member && !m_options.authored && EqualsIgnoreCase(candidate.Name(), name)) member = &candidate;
        }
        if (!member || member->IsTransient() || !member->CanWrite()) {
            if (m_options.authored && name != "$type")
                throw InvalidCastError(Format("{0} has no such field", record.type));
        } else if (member->IsField()) {
            Read(from, member->In(record));
        } else {
            const Boxed value = member->GetType().Create();
            Read(from, value.Get());
            member->Set(record, Value::CopyOf(value.Get()));
        }
    }

    const ReadOptions& m_options;
    std::vector<std::string> m_steps;
};

// Cloning

void CloneAt(Slot from, Slot to, const Delegate<bool(Slot, Slot)>& intercept, int depth) {
    if (intercept && intercept(from, to)) return;
    const Type& type = *from.type;
    const TypeOperations& operations = type.Operations();
    const auto clone = [&](Slot part, Slot copy) { CloneAt(part, copy, intercept, Deeper(depth)); };
    const Slot target = operations.target ? from.Target() : Slot();
    if (operations.clear) to.Clear();

    if (type.Kind() == TypeKind::List) {
        for (size_t i = 0; i < from.Count(); ++i) clone(from.Item(i), to.Append());
    } else if (type.Kind() == TypeKind::Map) {
        operations.forEachEntry(from.address, [&](Slot key, Slot value) { clone(value, to.Entry(key)); });
    } else if (type.Kind() == TypeKind::Optional && target) {
        clone(target, to.Emplace());
    } else if (type.Kind() == TypeKind::Shared && target && target.type->CanCreate()) {
        const Boxed made = target.type->Create();
        clone(target, made.Get());
        to.Share(made);
    } else if (type.Members().empty()) {
        if (operations.assign) operations.assign(to.address, from.address);
    } else {
        for (const Member& member : type.Members()) {
            if (member.IsField() && !member.IsTransient()) clone(member.In(from), member.In(to));
        }
    }
}

}  // namespace

Value Write(Slot object, Nulls nulls) { return WriteAt(object, nulls, 0); }

void Read(const Value& from, Slot to, const ReadOptions& options) {
    Reader reader(options);
    const auto placed = [&reader](const Error& failure) {
        std::string message = failure.what();
        if (message.ends_with('.')) message.pop_back();
        return reader.Place().empty() ? message + "." : Format("{0}, at {1}.", message, reader.Place());
    };
    try {
        reader.Read(from, to);
    } catch (const OverflowError& failure) {
        throw OverflowError(placed(failure));
    } catch (const Error& failure) {
        throw InvalidCastError(placed(failure));
    }
}

void Clone(Slot from, Slot to, const Delegate<bool(Slot, Slot)>& intercept) { CloneAt(from, to, intercept, 0); }

}  // namespace Core::Mapper
