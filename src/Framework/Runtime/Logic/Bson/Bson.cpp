#include "Framework/Runtime/Logic/Bson/Bson.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "Framework/Runtime/Logic/Bson/BsonMeta.h"
#include "core/DateTime.h"
#include "host/math/Geometry.h"

namespace Framework::Logic::Bson {
namespace {

using Core::TypeOf;

/// By tag.
const auto& FixedKinds() {
    static const std::array<FixedKind, 27> kinds{{
        {},
        {&TypeOf<bool>(), "bool"},
        {&TypeOf<int8_t>(), "sbyte"},
        {&TypeOf<uint8_t>(), "byte"},
        {&TypeOf<char16_t>(), "char"},
        {&TypeOf<int16_t>(), "short"},
        {&TypeOf<uint16_t>(), "ushort"},
        {&TypeOf<int32_t>(), "int"},
        {&TypeOf<uint32_t>(), "uint"},
        {&TypeOf<int64_t>(), "long"},
        {&TypeOf<uint64_t>(), "ulong"},
        {&TypeOf<Decimal>(), "decimal"},
        {&TypeOf<float>(), "float"},
        {&TypeOf<double>(), "double"},
        {&TypeOf<Core::DateTime>(), "DateTime"},
        {},
        {&TypeOf<std::string>(), "string"},
        {},
        {&TypeOf<Host::Vector2>(), "vector2"},
        {&TypeOf<Host::Vector3>(), "vector3"},
        {&TypeOf<Host::Vector4>(), "vector4"},
        {&TypeOf<Host::Color>(), "color"},
        {&TypeOf<Host::Color32>(), "color32"},
        {&TypeOf<Host::Quaternion>(), "quaternion"},
        {&TypeOf<Host::Bounds>(), "bounds"},
        {&TypeOf<Host::Rect>(), "rect"},
        {&TypeOf<Host::Matrix>(), "matrix4x4"},
    }};
    return kinds;
}

struct Cache {
    std::mutex lock;
    std::unordered_map<const Core::Type*, std::shared_ptr<const ObjectMeta>> objectMetas;
    std::atomic<uint64_t> generation = 0;  ///< Moves on with each `Clear`.
};

/// The type that this thread asked for last, which a list of objects asks for again and again.
struct LastMeta {
    const Core::Type* type = nullptr;
    uint64_t generation = 0;
    std::shared_ptr<const ObjectMeta> meta;
};

Cache& TheCache() {
    static auto& cache = *new Cache;
    return cache;
}

ObjectMeta Describe(const Core::Type& type) {
    ObjectMeta meta;
    for (const bool fields : {false, true}) {
        for (const Core::Member& member : type.Members()) {
            if (member.IsField() == fields && !member.IsTransient()) meta.Properties.Set(member.Name(), &member);
        }
    }
    return meta;
}

}  // namespace

const FixedKind* FindFixedKind(ValueType tag) {
    const auto& kinds = FixedKinds();
    const auto index = static_cast<size_t>(tag);
    return index < kinds.size() && kinds[index].type ? &kinds[index] : nullptr;
}

ValueType TagOf(const Core::Type& type) {
    if (type.Kind() == Core::TypeKind::Enum) return ValueType::Enum;
    if (type.Kind() == Core::TypeKind::List) return ValueType::Array;
    static const auto& byType = *new auto([] {
        std::unordered_map<const Core::Type*, ValueType> tags;
        const auto& kinds = FixedKinds();
        for (size_t tag = 0; tag < kinds.size(); ++tag) {
            if (kinds[tag].type) tags.emplace(kinds[tag].type, static_cast<ValueType>(tag));
        }
        return tags;
    }());
    const auto found = byType.find(&type);
    return found != byType.end() ? found->second : ValueType::Object;
}

std::shared_ptr<const ObjectMeta> ObjectMetaOf(const Core::Type& type) {
    thread_local LastMeta last;
    const uint64_t generation = TheCache().generation.load(std::memory_order_acquire);
    if (last.type == &type && last.generation == generation) return last.meta;
    const std::lock_guard lock(TheCache().lock);
    auto& meta = TheCache().objectMetas[&type];
    if (!meta) meta = std::make_shared<ObjectMeta>(Describe(type));
    last = {&type, generation, meta};
    return meta;
}

void Clear() {
    const std::lock_guard lock(TheCache().lock);
    TheCache().objectMetas.clear();
    TheCache().generation.fetch_add(1, std::memory_order_release);
}

bool ByteArrayComparer::Equals(const Core::Bytes* left, const Core::Bytes* right) const {
    return left == right || (left && right && *left == *right);
}

int32_t ByteArrayComparer::GetHashCode(const Core::Bytes* obj) const {
    if (!obj) throw Core::ArgumentNullError("obj");
    uint32_t sum = 0;
    uint32_t sumOfSums = 0;
    for (const uint8_t byte : *obj) sumOfSums += sum += byte;
    return static_cast<int32_t>(sumOfSums ^ sum);
}

}  // namespace Framework::Logic::Bson
