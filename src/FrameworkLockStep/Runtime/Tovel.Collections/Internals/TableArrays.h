#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace Tovel::Collections::Internals {

/// A table's slots, the order's links beside them and the heads of its chains, in one allocation.
///
/// Growth takes one block twice the size and frees one, so the blocks that a table has outgrown lie together and an
/// allocator can reuse or hand back their space whole. Three arrays of their own left holes between the generations,
/// which on glibc's defaults made the heap's top grow past its trim threshold and shrink again in every table's life:
/// each table then touched fresh pages all the way up.
///
/// The first `Size()` slots are live objects, each with its links; the links of the others are not. Every bucket is
/// an `int32_t`, set to `empty` when the block is made.
template <class Slot, class Links>
class TableArrays {
    static_assert(std::is_trivially_copyable_v<Links> && alignof(Links) <= alignof(int32_t));

public:
    TableArrays() = default;

    TableArrays(const TableArrays& other) : TableArrays(Allocate(other.m_capacity, other.m_bucketCount)) {
        std::uninitialized_copy_n(other.m_slots, other.m_size, m_slots);
        m_size = other.m_size;
        std::copy_n(other.m_links, other.m_size, m_links);
        std::copy_n(other.m_buckets, other.m_bucketCount, m_buckets);
    }

    TableArrays(TableArrays&& other) noexcept { Swap(other); }

    TableArrays& operator=(TableArrays other) noexcept {
        Swap(other);
        return *this;
    }

    ~TableArrays() {
        Clear();
        Free(m_slots);
    }

    [[nodiscard]] size_t Size() const { return m_size; }
    [[nodiscard]] size_t Capacity() const { return m_capacity; }
    [[nodiscard]] bool HasBuckets() const { return m_bucketCount != 0; }

    Slot& operator[](size_t slot) { return m_slots[slot]; }
    const Slot& operator[](size_t slot) const { return m_slots[slot]; }
    Links& LinksOf(size_t slot) { return m_links[slot]; }
    const Links& LinksOf(size_t slot) const { return m_links[slot]; }
    int32_t& Head(size_t chain) { return m_buckets[chain]; }
    int32_t Head(size_t chain) const { return m_buckets[chain]; }
    [[nodiscard]] std::span<int32_t> Buckets() { return {m_buckets, m_bucketCount}; }
    [[nodiscard]] std::span<const Slot> Slots() const { return {m_slots, m_size}; }

    /// A slot made of `fields` after the last, with default links. There must be room for it. A field that throws
    /// leaves the arrays as they were.
    template <class... Fields>
    void Append(Fields&&... fields) {
        ::new (static_cast<void*>(m_slots + m_size)) Slot{std::forward<Fields>(fields)...};
        m_links[m_size] = Links();
        ++m_size;
    }

    /// Destroys every slot, keeping the block and the buckets as they are.
    void Clear() {
        std::destroy_n(m_slots, m_size);
        m_size = 0;
    }

    /// Moves the slots and their links into a block with room for `capacity`, at least `Size()`, and with
    /// `bucketCount` buckets that are all `empty`.
    void Reallocate(size_t capacity, size_t bucketCount, int32_t empty) {
        TableArrays grown = Allocate(capacity, bucketCount);
        if constexpr (std::is_trivially_copyable_v<Slot>) {
            if (m_size > 0) std::memcpy(grown.m_slots, m_slots, m_size * sizeof(Slot));
        } else {
            std::uninitialized_move_n(m_slots, m_size, grown.m_slots);
        }
        grown.m_size = m_size;
        std::copy_n(m_links, m_size, grown.m_links);
        std::fill_n(grown.m_buckets, bucketCount, empty);
        Swap(grown);
    }

private:
    static constexpr size_t RoundUp(size_t bytes, size_t alignment) {
        return (bytes + alignment - 1) / alignment * alignment;
    }
    static constexpr bool IsOverAligned = alignof(Slot) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    /// An empty block: the slots first, then the links, then the buckets.
    static TableArrays Allocate(size_t capacity, size_t bucketCount) {
        const size_t linksAt = RoundUp(capacity * sizeof(Slot), alignof(int32_t));
        const size_t bucketsAt = RoundUp(linksAt + capacity * sizeof(Links), alignof(int32_t));
        const size_t bytes = bucketsAt + bucketCount * sizeof(int32_t);
        TableArrays block;
        if (bytes == 0) return block;
        auto* memory = static_cast<std::byte*>(IsOverAligned ? ::operator new(bytes, std::align_val_t(alignof(Slot)))
                                                             : ::operator new(bytes));
        block.m_slots = reinterpret_cast<Slot*>(memory);
        block.m_links = reinterpret_cast<Links*>(memory + linksAt);
        block.m_buckets = reinterpret_cast<int32_t*>(memory + bucketsAt);
        block.m_capacity = capacity;
        block.m_bucketCount = bucketCount;
        return block;
    }

    static void Free(Slot* slots) {
        if (!slots) return;
        if constexpr (IsOverAligned) {
            ::operator delete(static_cast<void*>(slots), std::align_val_t(alignof(Slot)));
        } else {
            ::operator delete(static_cast<void*>(slots));
        }
    }

    void Swap(TableArrays& other) noexcept {
        std::swap(m_slots, other.m_slots);
        std::swap(m_links, other.m_links);
        std::swap(m_buckets, other.m_buckets);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_bucketCount, other.m_bucketCount);
    }

    Slot* m_slots = nullptr;
    Links* m_links = nullptr;
    int32_t* m_buckets = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
    size_t m_bucketCount = 0;
};

}  // namespace Tovel::Collections::Internals
