#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Comparers.h"
#include "core/Event.h"

namespace Custom::Collections {

template <class T>
struct KeyedPriorityQueueHeadChangedEventArgs {
    std::shared_ptr<T> OldFirstElement;
    std::shared_ptr<T> NewFirstElement;
};

/// A binary heap of shared values, the lowest priority first, from which an entry can also be removed by its key. A new
/// entry rises above its equals. `Enqueue` and `Dequeue` are logarithmic, `Remove` is linear. Where there is no value
/// to give, the answer is null. Not for two threads at once.
template <class K, class V, class P>
class KeyedPriorityQueue {
public:
    using Pointer = std::shared_ptr<V>;

    KeyedPriorityQueue() = default;
    KeyedPriorityQueue(const KeyedPriorityQueue&) = default;
    KeyedPriorityQueue(KeyedPriorityQueue&&) = default;
    KeyedPriorityQueue& operator=(const KeyedPriorityQueue&) = default;
    KeyedPriorityQueue& operator=(KeyedPriorityQueue&&) = default;
    virtual ~KeyedPriorityQueue() = default;

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(heap.size()); }
    [[nodiscard]] Pointer Peek() const { return heap.empty() ? nullptr : heap.front().Value; }

    /// Keys need not be unique. A null value is an `ArgumentNullError`.
    void Enqueue(K key, Pointer value, P priority) {
        if (!value) throw Core::ArgumentNullError("value");
        const Pointer oldHead = Peek();
        heap.push_back({std::move(key), std::move(value), std::move(priority)});
        for (size_t i = heap.size(); i > 1 && Outranks(i, i / 2); i /= 2) Swap(i, i / 2);
        AnnounceIfUnequal(oldHead);
    }

    Pointer Dequeue() {
        Pointer result = heap.empty() ? nullptr : RemoveAt(1);
        RaiseHeadChangedEvent(nullptr, Peek());
        return result;
    }

    /// Removes the first entry, in slot order, that has the key.
    Pointer Remove(const K& key) {
        const auto found = std::ranges::find(heap, key, &HeapNode::Key);
        if (found == heap.end()) return nullptr;
        const Pointer oldHead = Peek();
        Pointer result = RemoveAt(static_cast<size_t>(found - heap.begin()) + 1);
        AnnounceIfUnequal(oldHead);
        return result;
    }

    /// The first value, in the heap's pre-order, whose priority is not above `priority` and that `match` accepts.
    template <class Predicate>
    [[nodiscard]] Pointer FindByPriority(P priority, Predicate match) const {
        return Search(priority, 1, match);
    }

    /// Raises nothing.
    void Clear() { std::exchange(heap, {}); }

    /// Snapshots, in slot order.
    [[nodiscard]] std::vector<K> Keys() const { return Column(&HeapNode::Key); }
    [[nodiscard]] std::vector<Pointer> Values() const { return Column(&HeapNode::Value); }

    /// Raised once the queue is in order again: by `Enqueue` and `Remove` when the first value is no longer equal to
    /// the old one, and by every `Dequeue` that leaves a value, which names no old one.
    Core::Event<KeyedPriorityQueue&, const KeyedPriorityQueueHeadChangedEventArgs<V>&> FirstElementChanged;

protected:
    /// Whether `p1` may stand above `p2`.
    [[nodiscard]] virtual bool IsHigher(const P& p1, const P& p2) const {
        return Tovel::Collections::DefaultCompare(p1, p2) < 1;
    }

private:
    struct HeapNode {
        K Key;
        Pointer Value;
        P Priority;
    };

    // Slots count from 1, so that the parent of slot i is slot i / 2.
    [[nodiscard]] bool Outranks(size_t i, size_t j) const {
        return IsHigher(heap[i - 1].Priority, heap[j - 1].Priority);
    }
    void Swap(size_t i, size_t j) { std::iter_swap(&heap[i - 1], &heap[j - 1]); }

    Pointer RemoveAt(size_t i) {
        if (i != heap.size()) Swap(i, heap.size());
        Pointer result = std::move(heap.back().Value);
        heap.pop_back();
        if (i > heap.size()) return result;

        // The entry that fills the gap rises only when it must, so that ties keep their order.
        const auto mustRise = [&] { return i > 1 && Outranks(i, i / 2) && !Outranks(i / 2, i); };
        if (!mustRise()) Heapify(i);
        for (; mustRise(); i /= 2) Swap(i, i / 2);
        return result;
    }

    void Heapify(size_t i) {
        size_t best = i;
        for (const size_t child : {2 * i, 2 * i + 1}) {
            if (child <= heap.size() && Outranks(child, best)) best = child;
        }
        if (best == i) return;
        Swap(i, best);
        Heapify(best);
    }

    template <class Predicate>
    Pointer Search(const P& priority, size_t i, Predicate& match) const {
        if (i > heap.size() || !IsHigher(heap[i - 1].Priority, priority)) return nullptr;
        if (Pointer value = heap[i - 1].Value; match(std::as_const(value))) return value;
        if (Pointer left = Search(priority, 2 * i, match)) return left;
        return Search(priority, 2 * i + 1, match);
    }

    template <class Field>
    std::vector<Field> Column(Field HeapNode::* field) const {
        std::vector<Field> column;
        column.reserve(heap.size());
        for (const HeapNode& node : heap) column.push_back(node.*field);
        return column;
    }

    void AnnounceIfUnequal(const Pointer& oldHead) {
        const Pointer newHead = Peek();
        if constexpr (std::equality_comparable<V>) {
            if (oldHead && newHead && *oldHead == *newHead) return;
        }
        RaiseHeadChangedEvent(oldHead, newHead);
    }

    void RaiseHeadChangedEvent(const Pointer& oldHead, const Pointer& newHead) {
        if (oldHead != newHead) FirstElementChanged(*this, {oldHead, newHead});
    }

    std::vector<HeapNode> heap;
};

}  // namespace Custom::Collections
