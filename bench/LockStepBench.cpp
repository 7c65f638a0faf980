/*
 * Times the lock-step containers and the animator, each against a peer that does comparable work.
 * Free functions Put, Get, Drop and Insert give the containers one vocabulary, so a single
 * benchmark template runs on both sides of a comparison. Two hand-written containers, a hash table
 * and a red-black tree, serve as lower bounds with the same memory layout as the containers they
 * are held against. Keys are shuffled by seed, so that filling, finding and removing can each
 * follow a different order. The array at the end registers the comparisons while static objects
 * are initialised.
 */
#include <algorithm>
#include <deque>
#include <random>
#include <set>

#include <absl/container/btree_set.h>
#include <boost/unordered/unordered_flat_map.hpp>

#include "Bench.h"
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimator.h"
#include "FrameworkLockStep/Runtime/Collections/LinkedArray.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/HashHelpers.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionary.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/SortedSet.h"

namespace {

using namespace Deterministic::Animation;
using namespace Simulation::Literals;

using Dictionary = Tovel::Collections::OrderedDictionary<int32_t, int32_t>;
using PeerMap = boost::unordered_flat_map<int32_t, int32_t>;
using PeerTree = absl::btree_set<int32_t>;
using Sorted = Tovel::Collections::SortedSet<int32_t>;
using Chunks = Custom::Collections::LinkedArray<int32_t>;

constexpr int32_t KeyCount = 100'000;
constexpr int32_t ItemCount = 1'000'000;
constexpr int32_t InsertCount = 1000;

/// The same distinct keys for every seed, in an order of the seed's own.
std::vector<int32_t> Keys(uint32_t seed) {
    // The fixed seed here picks the key set and the parameter only orders it. Keys added under
    // seed 1 are therefore all present when looked up or removed under seed 2 or 3.
    std::mt19937 random(1);
    std::set<int32_t> distinct;
    while (distinct.size() < KeyCount) distinct.insert(static_cast<int32_t>(random()));
    // The set drops repeated draws and yields ascending keys, so every shuffle starts from the
    // same sequence.
    std::vector<int32_t> keys(distinct.begin(), distinct.end());
    std::ranges::shuffle(keys, std::mt19937(seed));
    return keys;
}

/// The least that a table of the dictionary's layout does, for the same keys in the same chains: 16-byte slots of hash,
/// chain link, key and value; the order's links apart from them; a power of two of chains' heads, no fewer than the
/// prime capacity, found by one multiplication; the slot freed last taken first; growth to the same primes, in one
/// block. A key is compared only after its hash, and a duplicate is refused.
class MinimalTable {
    struct Slot {
        int32_t hash;
        int32_t next;
        int32_t key;
        int32_t value;
    };
    struct Links {
        int32_t next;
        int32_t previous;
    };
    static constexpr int32_t None = -1;

public:
    void Add(int32_t key, int32_t value) {
        if (m_capacity == 0) Grow(Tovel::Collections::Internals::HashHelpers::GetPrime(0));
        // Clearing the sign bit keeps a live hash at 0 or above, which leaves -1 free to mark an
        // empty slot. Keys that differ only in that bit, such as 5 and 5 - 2^31, share hash 5, so
        // Search must compare the key too.
        const int32_t hash = key & 0x7FFFFFFF;
        if (Search(key, hash) != None) throw Core::ArgumentError("The key is present.");
        if (m_free == None) {
            if (m_size == m_capacity) Grow(Tovel::Collections::Internals::HashHelpers::ExpandPrime(m_size));
            // A fresh slot is dressed up as a free list of one: with its link set to None, the
            // lines below take it just as they take a recycled slot, and m_free ends as None
            // again.
            m_slots[m_size].next = None;
            m_free = m_size++;
        }
        const int32_t slot = m_free;
        m_free = m_slots[slot].next;
        // Looked up only after any growth, because Grow replaces both the heads and the shift that
        // Bucket uses.
        int32_t& head = Head(hash);
        m_slots[slot] = {hash, std::exchange(head, slot), key, value};
        // The new entry goes to the end of the walking order whatever slot it got, so a key
        // removed and added again moves to the back.
        m_links[slot] = {None, m_last};
        (m_last == None ? m_first : m_links[m_last].next) = slot;
        m_last = slot;
    }

    // The pointer leads into the block, so it holds only until an Add grows the table, and a
    // Remove of the key zeroes what it points to.
    [[nodiscard]] const int32_t* Find(int32_t key) const {
        const int32_t slot = m_capacity == 0 ? None : Search(key, key & 0x7FFFFFFF);
        return slot == None ? nullptr : &m_slots[slot].value;
    }

    bool Remove(int32_t key) {
        if (m_capacity == 0) return false;
        const int32_t hash = key & 0x7FFFFFFF;
        // Points at whichever integer leads to the slot, either the chain's head or the previous
        // slot's next. Unlinking is then one write, with no special case for the first in the
        // chain.
        int32_t* link = &Head(hash);
        while (*link != None && !(m_slots[*link].hash == hash && m_slots[*link].key == key))
            link = &m_slots[*link].next;
        if (*link == None) return false;
        const int32_t slot = std::exchange(*link, m_slots[*link].next);
        // The walking order is unlinked at both ends. A missing neighbour means that the slot was
        // first or last, and then m_first or m_last takes the value instead.
        const Links links = std::exchange(m_links[slot], {None, None});
        (links.previous == None ? m_first : m_links[links.previous].next) = links.next;
        (links.next == None ? m_last : m_links[links.next].previous) = links.previous;
        // The next field changes its role here, from chain link to free-list link. The slot
        // becomes the head of the free list, so the next Add takes it.
        m_slots[slot] = {.hash = -1, .next = std::exchange(m_free, slot), .key = 0, .value = 0};
        return true;
    }

    // Follows the links rather than the slot numbers, so entries come in the order they were added
    // and free slots are never met.
    template <class Visit>
    void Walk(Visit visit) const {
        for (int32_t slot = m_first; slot != None; slot = m_links[slot].next)
            visit(m_slots[slot].key, m_slots[slot].value);
    }

private:
    // Needs a table that has grown at least once, as there are no heads before that. Callers check
    // the capacity first.
    [[nodiscard]] int32_t Search(int32_t key, int32_t hash) const {
        int32_t slot = m_heads[Bucket(hash)];
        while (slot != None && !(m_slots[slot].hash == hash && m_slots[slot].key == key)) slot = m_slots[slot].next;
        return slot;
    }

    [[nodiscard]] size_t Bucket(int32_t hash) const {
        // The product wraps at 64 bits and the shift keeps its top bits, as many as the bucket
        // count has trailing zeros. With 8 heads the shift is 61: hash 1 lands in bucket 4 and
        // hash 2 in bucket 1.
        return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15) >> m_shift);
    }
    int32_t& Head(int32_t hash) { return m_heads[Bucket(hash)]; }

    /// Moves the slots and their links into one new block, and chains every live slot again.
    void Grow(int32_t capacity) {
        // Capacity 5 gives 8 heads. It must be at least 2, since a single head would make the
        // shift 64, which C++ leaves undefined.
        const size_t bucketCount = std::bit_ceil(static_cast<size_t>(capacity));
        const auto size = static_cast<size_t>(capacity);
        // The three arrays lie end to end without padding, as each is made of 4-byte integers. The
        // bytes start uninitialised, which is why the heads are filled with None below.
        auto block = std::make_unique_for_overwrite<std::byte[]>(size * (sizeof(Slot) + sizeof(Links)) +
                                                                 bucketCount * sizeof(int32_t));
        auto* slots = reinterpret_cast<Slot*>(block.get());
        auto* links = reinterpret_cast<Links*>(slots + size);
        auto* heads = reinterpret_cast<int32_t*>(links + size);
        std::copy_n(m_slots, m_size, slots);
        std::copy_n(m_links, m_size, links);
        std::fill_n(heads, bucketCount, None);
        // Frees the old block, so the copies out of it must come first.
        m_block = std::move(block);
        m_slots = slots;
        m_links = links;
        m_heads = heads;
        m_capacity = capacity;
        m_shift = 64 - std::countr_zero(bucketCount);
        for (int32_t slot = 0; slot < m_size; ++slot) {
            // Old chain links are meaningless under the new bucket count, so each is overwritten.
            // Slots with hash -1 are passed over because their next belongs to the free list.
            if (m_slots[slot].hash != -1) m_slots[slot].next = std::exchange(Head(m_slots[slot].hash), slot);
        }
    }

    // The sole owner of the memory that the three pointers below lead into. Moving the table
    // leaves the block where it is, so the pointers stay right in the new owner.
    std::unique_ptr<std::byte[]> m_block;
    Slot* m_slots = nullptr;
    Links* m_links = nullptr;
    int32_t* m_heads = nullptr;
    int32_t m_capacity = 0;
    int32_t m_size = 0;  ///< Slots handed out, each live or free.
    int32_t m_shift = 0;
    int32_t m_free = None;
    int32_t m_first = None;
    int32_t m_last = None;
};

/// The least that a set of the sorted set's layout does, for the same shape and node numbers: links and items in two
/// parallel arrays, balanced from the top down on one pass from the root, the node freed last taken first, and each
/// step down asking early for both children.
class MinimalSortedSet {
    static constexpr int32_t None = -1;
    struct Node {
        int32_t left = None;
        int32_t right = None;
        // In a freed node this holds the number of the next free node instead.
        int32_t parent = None;
        bool red = false;
    };

public:
    // Splits each black node with two red children on the way down, so that the new red leaf needs
    // at most one Balance and no climb back up. Adding 1, 2, 3 leaves 2 over red 1 and 3; adding 4
    // then splits the root, hangs 4 under 3 and blackens the root again.
    bool Add(int32_t item) {
        int32_t parent = None;
        int32_t order = 0;
        for (int32_t node = m_root; node != None; node = Child(node, order > 0)) {
            Prefetch(node);
            order = Compare(item, node);
            if (order == 0) return Blacken(false);
            // Balance may lift this node, but never drops it, and its subtree still covers the
            // item. The order found above therefore still tells which way to go.
            if (IsRed(At(node).left) && IsRed(At(node).right)) Split(node);
            parent = node;
        }
        const int32_t node = m_free != None ? m_free : static_cast<int32_t>(m_nodes.size());
        if (m_free == None) {
            // Both arrays are reserved together, so the capacity of one speaks for both. Nodes
            // refer to each other by number, so moving the arrays breaks no link.
            if (m_items.size() == m_items.capacity()) Reserve(std::max<size_t>(4, 2 * m_items.size()));
            m_nodes.emplace_back();
            m_items.emplace_back();
        }
        m_items[static_cast<size_t>(node)] = item;
        // Red, so that no path gains a black node. The old parent field is the next free node for
        // a recycled one and None for a fresh one, so one line serves both.
        m_free = std::exchange(At(node), {.red = true}).parent;
        if (parent == None) {
            m_root = node;
        } else {
            SetChild(parent, order > 0, node);
            Balance(node);
        }
        return Blacken(true);
    }

    [[nodiscard]] bool Contains(int32_t item) const {
        int32_t node = m_root;
        while (node != None) {
            Prefetch(node);
            const int32_t order = Compare(item, node);
            if (order == 0) return true;
            node = Child(node, order > 0);
        }
        return false;
    }

    // Makes every node on the path red, or gives it a red child, before stepping below it. The
    // last node reached can then be taken out without repairs further up.
    bool Remove(int32_t item) {
        int32_t match = None;
        int32_t last = None;
        // At the match the order is 0, which leads right; afterwards it is -1, which leads left to
        // the end. So last becomes the match's in-order successor, or the match itself when it has
        // no right child.
        for (int32_t node = m_root, order = 0; node != None; node = Child(node, order >= 0)) {
            Prefetch(node);
            // Comes before the comparison and may rotate the match downwards. That does no harm,
            // because match is a node number and its links are read again in Replace.
            if (!At(node).red && !IsRed(At(node).left) && !IsRed(At(node).right)) Fatten(node);
            order = match == None ? Compare(item, node) : -1;
            if (order == 0) match = node;
            last = node;
        }
        if (match == None) return Blacken(false);
        Replace(match, last);
        m_items[static_cast<size_t>(match)] = 0;
        return Blacken(true);
    }

private:
    Node& At(int32_t node) { return m_nodes[static_cast<size_t>(node)]; }
    [[nodiscard]] const Node& At(int32_t node) const { return m_nodes[static_cast<size_t>(node)]; }
    [[nodiscard]] int32_t Child(int32_t node, bool right) const { return right ? At(node).right : At(node).left; }
    [[nodiscard]] bool IsRed(int32_t node) const { return node != None && At(node).red; }
    // Needs a node with a parent; callers rule out the root first.
    [[nodiscard]] bool IsOnRight(int32_t node) const { return At(At(node).parent).right == node; }
    // Gives 1, 0 or -1 without subtracting the items, which could overflow for keys from the whole
    // int32_t range.
    [[nodiscard]] int32_t Compare(int32_t item, int32_t node) const {
        const int32_t other = m_items[static_cast<size_t>(node)];
        return (other < item) - (item < other);
    }

    // Only a hint to the processor: both children are asked for before the comparison has settled
    // which one is needed.
    void Prefetch(int32_t node) const {
        for (const int32_t child : {At(node).left, At(node).right}) {
            if (child == None) continue;
            __builtin_prefetch(&At(child));
            __builtin_prefetch(&m_items[static_cast<size_t>(child)]);
        }
    }

    void Reserve(size_t capacity) {
        m_nodes.reserve(capacity);
        m_items.reserve(capacity);
    }

    // Splitting or fattening may leave the root red, even when nothing is added or removed, so
    // each return from Add and Remove passes through here.
    bool Blacken(bool result) {
        if (m_root != None) At(m_root).red = false;
        return result;
    }

    void SetChild(int32_t parent, bool right, int32_t child) {
        (right ? At(parent).right : At(parent).left) = child;
        if (child != None) At(child).parent = parent;
    }

    // The child's own parent link is left as it was; callers overwrite it afterwards.
    void ReplaceChild(int32_t child, int32_t newChild) {
        if (child != m_root) return SetChild(At(child).parent, IsOnRight(child), newChild);
        m_root = newChild;
        if (newChild != None) At(newChild).parent = None;
    }

    void RotateUp(int32_t node) {
        const int32_t parent = At(node).parent;
        // Read before any link changes, since ReplaceChild gives the node another parent.
        const bool right = IsOnRight(node);
        ReplaceChild(parent, node);
        // The node's inner child must move over to the parent first, because the next line
        // overwrites the place where it hangs.
        SetChild(parent, right, Child(node, !right));
        SetChild(node, !right, parent);
    }

    void Split(int32_t node) {
        At(node).red = true;
        At(At(node).left).red = At(At(node).right).red = false;
        Balance(node);
    }

    void Balance(int32_t node) {
        const int32_t parent = At(node).parent;
        if (!IsRed(parent)) return;
        // A red parent is never the root here. The root turns red only by being split in this same
        // pass, and then its children have just turned black and have no two red children of their
        // own. So a grandparent exists.
        At(At(parent).parent).red = true;
        // When node and parent lean the same way, one rotation of the parent is enough. Otherwise
        // the node rises twice: with 1 over 3 over 2, it first passes 3, then 1, and ends above
        // both.
        const int32_t top = IsOnRight(node) == IsOnRight(parent) ? parent : node;
        if (top == node) RotateUp(node);
        RotateUp(top);
        At(top).red = false;
    }

    // Turns a black node with no red child red while keeping the black count of every path. From
    // black 2 over black 1 and 3, removing 1 reddens the root, then reddens 1 and 3 and blackens
    // 2, after which 1 comes off freely.
    void Fatten(int32_t node) {
        At(node).red = true;
        if (node == m_root) return;
        const int32_t parent = At(node).parent;
        const bool siblingSide = !IsOnRight(node);
        // The parent was already made red or has a red child. As this node was black, that child
        // can only be the sibling, and rotating it up makes the parent red and leaves a black
        // sibling.
        if (const int32_t redSibling = Child(parent, siblingSide); IsRed(redSibling)) {
            RotateUp(redSibling);
            At(parent).red = true;
            At(redSibling).red = false;
        }
        const int32_t sibling = Child(parent, siblingSide);
        // The sibling is never None: the node is black, so the other side must hold a black node
        // as well. With no red child to lend, it merges with the node by turning red as the parent
        // turns black.
        if (!At(sibling).red && !IsRed(At(sibling).left) && !IsRed(At(sibling).right)) {
            At(sibling).red = true;
        } else {
            const bool nephewSide = !IsRed(At(sibling).left);
            const int32_t nephew = Child(sibling, nephewSide);
            // A nephew on the outer side lifts the sibling by one rotation; an inner one rises
            // twice and takes the top itself.
            const int32_t top = nephewSide == siblingSide ? sibling : nephew;
            At(nephew).red = false;
            if (top == nephew) RotateUp(nephew);
            RotateUp(top);
            // The top inherits the parent's colour before the parent is blackened below, so the
            // tree above sees no change.
            At(top).red = At(parent).red;
        }
        At(parent).red = false;
    }

    void Replace(int32_t match, int32_t successor) {
        if (successor == match) {
            // There is no right subtree, so the left child, possibly None, moves up.
            successor = At(match).left;
        } else {
            // The successor is leftmost and has no left child. Its right child, if there is one,
            // is red and takes over the black that the successor carries away.
            if (const int32_t orphan = At(successor).right; orphan != None) At(orphan).red = false;
            // When the successor hangs directly under the match it keeps its own right subtree;
            // adopting the match's right would make it its own child.
            if (const int32_t parent = At(successor).parent; parent != match) {
                SetChild(parent, false, At(successor).right);
                SetChild(successor, true, At(match).right);
            }
            SetChild(successor, false, At(match).left);
        }
        if (successor != None) At(successor).red = At(match).red;
        ReplaceChild(match, successor);
        // Must follow ReplaceChild, which still needs the match's real parent, as the field now
        // becomes a free-list link.
        At(match).parent = std::exchange(m_free, match);
    }

    std::vector<Node> m_nodes;
    std::vector<int32_t> m_items;
    int32_t m_root = None;
    int32_t m_free = None;
};

// clang-format off
void Put(MinimalSortedSet& set, int32_t key) { set.Add(key); }
// For the sets a hit counts as 1 and a miss as 0.
int32_t Get(const MinimalSortedSet& set, int32_t key) { return set.Contains(key); }
void Drop(MinimalSortedSet& set, int32_t key) { set.Remove(key); }
void Put(MinimalTable& map, int32_t key) { map.Add(key, key); }
// Dereferences without a test, so the key must be present.
int32_t Get(const MinimalTable& map, int32_t key) { return *map.Find(key); }
void Drop(MinimalTable& map, int32_t key) { map.Remove(key); }
void Put(Dictionary& map, int32_t key) { map.Add(key, key); }
void Put(PeerMap& map, int32_t key) { map.emplace(key, key); }
void Put(Sorted& set, int32_t key) { set.Add(key); }
void Put(std::set<int32_t>& set, int32_t key) { set.insert(key); }
void Put(PeerTree& set, int32_t key) { set.insert(key); }
int32_t Get(const Dictionary& map, int32_t key) { return *map.Find(key); }
int32_t Get(const PeerMap& map, int32_t key) { return map.find(key)->second; }
int32_t Get(const Sorted& set, int32_t key) { return set.Contains(key); }
int32_t Get(const std::set<int32_t>& set, int32_t key) { return set.contains(key); }
int32_t Get(const PeerTree& set, int32_t key) { return set.contains(key); }
void Drop(Dictionary& map, int32_t key) { map.Remove(key); }
void Drop(Sorted& set, int32_t key) { set.Remove(key); }
// Catches the peers, whose method is named erase. The overloads above are exact matches without a
// template, so they win for their own types.
void Drop(auto& peer, int32_t key) { peer.erase(key); }
void Insert(Chunks& list, int32_t index) { list.Insert(index, index); }
void Insert(std::deque<int32_t>& list, int32_t index) { list.insert(list.begin() + index, index); }
// clang-format on

template <class Container>
Container Filled(const std::vector<int32_t>& keys) {
    Container container;
    for (const int32_t key : keys) Put(container, key);
    return container;
}

// The sum is handed to DoNotOptimize so that the lookups cannot be discarded. It is 64 bits wide
// because 100,000 keys of up to 2^31 would overflow 32.
void GetAll(const auto& container, const std::vector<int32_t>& keys) {
    int64_t sum = 0;
    for (const int32_t key : keys) sum += Get(container, key);
    benchmark::DoNotOptimize(sum);
}

template <class Map>
void Add(benchmark::State& state) {
    const auto keys = Keys(1);
    // Destroying the container falls inside the timing, along with all the growth from empty.
    for (auto _ : state) benchmark::DoNotOptimize(Filled<Map>(keys));
}

template <class Map>
void Find(benchmark::State& state) {
    const auto map = Filled<Map>(Keys(1));
    const auto keys = Keys(2);
    for (auto _ : state) GetAll(map, keys);
}

template <class Map>
void Walk(benchmark::State& state) {
    const auto map = Filled<Map>(Keys(1));
    for (auto _ : state) {
        int64_t sum = 0;
        if constexpr (std::is_same_v<Map, MinimalTable>) {
            map.Walk([&sum](int32_t, int32_t value) { sum += value; });
        } else {
            for (const auto& [key, value] : map) sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}

template <class Map>
void Churn(benchmark::State& state) {
    auto map = Filled<Map>(Keys(1));
    const auto keys = Keys(2);
    // Created after the filling, so that only the steady exchange of keys falls within its
    // lifetime. Each key goes back in at once, so the size never strays by more than one.
    const Bench::AllocationCount count(state);
    for (auto _ : state) {
        for (const int32_t key : keys) {
            Drop(map, key);
            Put(map, key);
        }
    }
}

template <class Set>
void AddFindRemove(benchmark::State& state) {
    // Built before the loop, so that drawing and shuffling the keys is not timed.
    const std::vector<int32_t> orders[] = {Keys(1), Keys(2), Keys(3)};
    for (auto _ : state) {
        auto set = Filled<Set>(orders[0]);
        GetAll(set, orders[1]);
        for (const int32_t key : orders[2]) Drop(set, key);
        benchmark::DoNotOptimize(set);
    }
}

template <class List>
void Middle(benchmark::State& state) {
    const std::vector<int32_t> items(ItemCount);
    List list;
    for (auto _ : state) {
        // Each iteration makes the list longer, so it is set back to ItemCount items with the
        // clock stopped.
        state.PauseTiming();
        if constexpr (std::is_same_v<List, Chunks>) {
            list = Chunks(items);
        } else {
            list.assign(items.begin(), items.end());
        }
        state.ResumeTiming();
        // The list holds ItemCount + insert items at this point, so the index stays in the middle,
        // moving from 500,000 to 500,499.
        for (int32_t insert = 0; insert < InsertCount; ++insert) Insert(list, (ItemCount + insert) / 2);
    }
}

/// Two states with two events each, which cross to each other for ever.
void Animate(benchmark::State& state) {
    std::vector<StatePtr> states;
    for (const int32_t hash : {0, 1}) {
        auto& record = *states.emplace_back(std::make_shared<DeterministicAnimationState>());
        record.stateHash = hash;
        record.speed = record.clip.emplace().length = 1_fp;
        record.clip->events = {{AnimationEvent::Start, 0_fp}, {AnimationEvent::Fire, 1_fp / 2_fp}};
        auto& transition = record.transitions.emplace_back();
        transition.hasExitTime = true;
        transition.exitTime = 1_fp;
        transition.duration = 1_fp / 8_fp;
        // State 0 leads to 1 and state 1 to 0, so the animator never runs out of transitions.
        transition.destStateHash = 1 - hash;
    }
    DeterministicAnimator animator;
    int64_t fired = 0;
    animator.OnEvent.Add([&fired](DeterministicAnimationEvent&) { ++fired; });
    animator.SetAnimationStates(states);
    animator.Init();
    // One whole clip length is played before the allocation count starts.
    animator.OnUpdate(1_fp);
    const Bench::AllocationCount count(state);
    for (auto _ : state) animator.OnUpdate(1_fp / 30_fp);
    benchmark::DoNotOptimize(fired);
}

void AddTimes(benchmark::State& state) {
    FixedPoint time;
    for (auto _ : state) benchmark::DoNotOptimize(time += 1_fp / 30_fp);
}

// About 0.87, the ratio of the peer's time to ours when ours takes 15% longer.
constexpr double WithinASeventh = 1 / 1.15;
constexpr double WithinATenth = 1 / 1.1;

// The values are only there to have something to initialise: the calls to Bench::Add are what
// matters.
const bool added[] = {
    Bench::Add({"dictionary.add", "boost::unordered_flat_map", 1, Add<Dictionary>, Add<PeerMap>, KeyCount}),
    Bench::Add({"dictionary.find", "boost::unordered_flat_map", 0.75, Find<Dictionary>, Find<PeerMap>, KeyCount}),
    Bench::Add({"dictionary.walk", "boost::unordered_flat_map", 2, Walk<Dictionary>, Walk<PeerMap>, KeyCount}),
    Bench::Add({"dictionary.churn", "boost::unordered_flat_map", 1, Churn<Dictionary>, Churn<PeerMap>, KeyCount}),
    Bench::Add({"dictionary.limit.add", "minimal same-layout table", WithinASeventh, Add<Dictionary>, Add<MinimalTable>,
                KeyCount}),
    Bench::Add({"dictionary.limit.find", "minimal same-layout table", WithinASeventh, Find<Dictionary>,
                Find<MinimalTable>, KeyCount}),
    Bench::Add({"dictionary.limit.churn", "minimal same-layout table", WithinASeventh, Churn<Dictionary>,
                Churn<MinimalTable>, KeyCount}),
    Bench::Add(
        {"dictionary.limit.walk", "minimal same-layout table", 0, Walk<Dictionary>, Walk<MinimalTable>, KeyCount}),
    Bench::Add({"sorted_set", "std::set", 1.5, AddFindRemove<Sorted>, AddFindRemove<std::set<int32_t>>, KeyCount}),
    Bench::Add({"sorted_set.limit", "minimal same-layout set", WithinATenth, AddFindRemove<Sorted>,
                AddFindRemove<MinimalSortedSet>, KeyCount}),
    // Printed beside the row above, for the fastest ordered set packaged; it has no goal.
    Bench::Add({"sorted_set.btree", "absl::btree_set", 0, AddFindRemove<Sorted>, AddFindRemove<PeerTree>, KeyCount}),
    Bench::Add({"linked_array.middle", "std::deque", 10, Middle<Chunks>, Middle<std::deque<int32_t>>, InsertCount}),
    Bench::Add({.name = "animator.update",
                .peer = "adding fixed-point times",
                .ours = Animate,
                .theirs = AddTimes,
                .allocatesNothing = true}),
};

}  // namespace
