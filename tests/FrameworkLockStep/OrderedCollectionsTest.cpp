/*
 * Drives ordered dictionaries, ordered hash sets and sorted sets through seeded random operations
 * beside standard containers, comparing contents, order and return values as it goes. Other tests
 * pin exact results: capacities, hashes, comparer calls and error texts. Many checks turn on the
 * version counter and on whether an open walk may go on after a change. The last tests send
 * collections through serialization, with entries altered on the way, and through the untyped
 * wrappers, where types are checked at run time.
 */
#include <algorithm>
#include <list>
#include <map>
#include <random>
#include <set>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Custom/KeyComparers.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Serialization.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Untyped.h"

#include "support/LogTest.h"

namespace {

using namespace Tovel::Collections;
using namespace Core;
using testing::ElementsAre;
using testing::IsEmpty;
using Dictionary = OrderedDictionary<int, int>;
using Ints = std::vector<int>;

Ints Listed(const auto& range) {
    Ints items;
    for (const int item : range) items.push_back(item);
    return items;
}

// Takes the enumerator by value, so the caller's own walk stays where it was.
Ints Drained(auto enumerator) {
    Ints keys;
    while (enumerator.MoveNext()) keys.push_back(enumerator.Current().Key);
    return keys;
}

/// Calls numbers equal by their last two digits, and makes long chains of negative hashes.
struct LastTwoDigits : IEqualityComparer<int> {
    // Agrees with the hash below because 100 is a multiple of 5: 101 and 1 count as equal and both
    // hash to -1. Keys 0 to 99 share five hashes, twenty keys to each.
    bool Equals(const int& x, const int& y) const override { return x % 100 == y % 100; }
    int32_t GetHashCode(const int& x) const override { return -(x % 5); }
};

/// The default equality with a hash of its own.
struct OwnHash : DefaultEqualityComparer<int> {
    using DefaultEqualityComparer::GetHashCode;
    // Declaring this overload hides the one that takes a value, so the using line brings that one
    // back.
    int32_t GetHashCode() const override { return 5; }
};

struct Descending : IComparer<int> {
    int32_t Compare(const int& x, const int& y) const override {
        // The count drops before it is tested, so 1 fails at the next call, while 0 falls to -1
        // and leaves the comparer disarmed.
        if (--callsUntilFailure == 0) throw Error("comparer");
        return y - x;
    }
    mutable int callsUntilFailure = 0;
};

TEST(HashHelpersTest, SizesAndHashes) {
    using namespace Internals::HashHelpers;
    // The result is a prime at or above the minimum, not always the nearest: 7199370 gives
    // 8639249.
    for (const auto& [min, prime] : {std::pair(0, 3), {4, 7}, {7199370, 8639249}, {2146435070, 2146435070}}) {
        EXPECT_EQ(GetPrime(min), prime);
    }
    int expansions = 0;
    // The loop ends only if growth lands exactly on the largest length; from there a further
    // expansion must throw instead of returning a size.
    for (int32_t size = 3; size != MaxPrimeArrayLength; size = ExpandPrime(size)) ++expansions;
    EXPECT_EQ(expansions, 28);
    EXPECT_EQ(FailureOf<ArgumentError>([] { return ExpandPrime(MaxPrimeArrayLength); }), "Arg_HTCapacityOverflow");

    using namespace Tovel::Collections::Custom;
    EXPECT_EQ(OrderedDictionaryEntityHandleComparer::Default()->GetHashCode({40000, 3}), -1926607293);
    // This and the next result match an XOR of the two 32-bit halves: -1 has equal halves, which
    // cancel to 0, and 1 << 32 gives 1 ^ 0.
    EXPECT_EQ(OrderedDictionaryLongComparer().GetHashCode(-1), 0);
    EXPECT_EQ(OrderedDictionaryULongComparer().GetHashCode(1ULL << 32), 1);
    EXPECT_EQ(OrderedDictionaryUIntComparer().GetHashCode(4294967295), -1);
}

/// Makes one of the four moves in both.
void MoveInBoth(auto& table, std::list<int>& model, int kind, int key, int mark) {
    const auto item = std::ranges::find(model, key);
    const auto beside = std::ranges::find(model, mark);
    // Kinds 0 and 1 need only the key. Kinds 2 and 3 also need a mark that is present and differs
    // from the key, so moving a key beside itself must return false.
    const bool moves = item != model.end() && (kind < 2 || (beside != model.end() && key != mark));
    // Splicing relinks the node in place. For kind 2 the target is the mark itself, and for kind 3
    // the node after it, since splice inserts before its position.
    if (moves)
        model.splice(kind == 0 ? model.begin() : kind == 1 ? model.end() : std::next(beside, kind - 2), model, item);
    const int32_t version = table.Version();
    EXPECT_EQ(moves, kind == 0   ? table.MoveFirst(key)
                     : kind == 1 ? table.MoveLast(key)
                     : kind == 2 ? table.MoveBefore(key, mark)
                                 : table.MoveAfter(key, mark));
    EXPECT_EQ(table.Version(), version);
}

TEST(OrderedTablesTest, AgreeWithAListOverRandomOperations) {
    // Runs once with the default equality and once with the colliding hashes, so long chains go
    // through the same operations.
    for (const EqualityComparerPtr<int>& comparer : {EqualityComparerPtr<int>(), {std::make_shared<LastTwoDigits>()}}) {
        std::mt19937 random(7);
        Dictionary dictionary(comparer);
        OrderedHashSet<int> set(comparer);
        std::list<int> order;
        std::map<int, int> values;
        for (int step = 0; step < 20000 && !HasFailure(); ++step) {
            // Keys come from 0 to 99 for 2000 steps, then from 0 to 2 for the next 2000, so the
            // same few entries are hit again and again.
            const auto key = static_cast<int>(random() % (step % 4000 < 2000 ? 100 : 3));
            const auto kind = static_cast<int>(random() % 10);
            if (kind < 4) {
                const auto mark = static_cast<int>(random() % 100);
                // Each call moves an item in the list it is given, so the set gets a copy that
                // still has the order from before the move.
                auto twin = order;
                MoveInBoth(dictionary, order, kind, key, mark);
                MoveInBoth(set, twin, kind, key, mark);
            } else if (kind < 7) {
                const bool isNew = values.insert_or_assign(key, step).second;
                // A key that is already there gets a new value but keeps its place in the order.
                if (isNew) order.push_back(key);
                dictionary.Set(key, step);
                EXPECT_EQ(set.Add(key), isNew);
            } else if (kind < 9) {
                const bool wasThere = order.remove(key) > 0;
                int removed = -1;
                EXPECT_EQ(dictionary.Remove(key, removed), wasThere);
                // For a missing key the map's operator inserts 0, so a failed removal must
                // overwrite the -1 with the default value. The erase below takes that stray entry
                // out again.
                EXPECT_EQ(removed, values[key]);
                EXPECT_EQ(set.Remove(key), wasThere);
                values.erase(key);
            } else if (random() % 80 == 0) {
                dictionary.Clear(), set.Clear(), order.clear(), values.clear();
            } else if (step % 7 == 0) {
                set.TrimExcess();
            }
            EXPECT_EQ(Listed(dictionary.Keys()), Listed(order));
            EXPECT_EQ(Listed(set), Listed(order));
            // Walking backwards checks the links in the other direction, which a forward walk
            // would not notice to be wrong.
            EXPECT_EQ(Listed(dictionary.Reversed().Keys()), Ints(order.rbegin(), order.rend()));
            EXPECT_EQ(Listed(set.Reversed()), Ints(order.rbegin(), order.rend()));
            EXPECT_TRUE(std::ranges::all_of(dictionary, [&](auto pair) { return values[pair.Key] == pair.Value; }));
            EXPECT_EQ(dictionary.size(), order.size());
        }
        // No more than 100 keys are present at once, so freed slots must be reused; a table that
        // only appended would outgrow this bound over 20000 steps.
        EXPECT_LE(dictionary.Capacity(), 197);
    }
}

TEST(OrderedDictionaryTest, WalksSurviveMovesAndFailuresButNoChange) {
    const Dictionary original(std::map<int, int>{{1, 10}, {2, 20}, {3, 30}, {4, 40}});
    // The flag says whether the change must stop an open walk. Setting an equal value counts as a
    // change, but a removal whose value does not match and an addition that throws do not.
    const std::pair<bool, void (*)(Dictionary&)> cases[] = {
        {true, [](Dictionary& d) { d.Add(5, 0); }},
        {true, [](Dictionary& d) { d.Set(1, 10); }},
        {true, [](Dictionary& d) { d.Remove({1, 10}); }},
        {true, [](Dictionary& d) { d.Clear(); }},
        {true, [](Dictionary& d) { d = Dictionary(d); }},
        {false, [](Dictionary& d) { d.Remove({1, 11}); }},
        {false,
         [](Dictionary& d) { EXPECT_EQ(FailureOf<ArgumentError>([&] { d.Add(4, 0); }), "Argument_AddingDuplicate4"); }},
    };
    for (const auto& [breaksWalk, change] : cases) {
        Dictionary dictionary = original;
        auto walk = dictionary.Values().GetEnumerator();
        change(dictionary);
        if (!breaksWalk) {
            EXPECT_TRUE(walk.MoveNext());
            continue;
        }
        EXPECT_EQ(FailureOf<InvalidOperationError>([&] { walk.MoveNext(); }), "InvalidOperation_EnumFailedVersion");
    }

    Dictionary dictionary = original;
    // The walk starts at the given key and goes towards the front; a key that is absent gives an
    // empty walk, not an error.
    EXPECT_THAT(Drained(dictionary.GetReverseEnumerator(3)), ElementsAre(3, 2, 1));
    EXPECT_THAT(Drained(dictionary.GetEnumerator(9)), IsEmpty());
    auto walk = dictionary.GetEnumerator();
    walk.MoveNext();
    dictionary.MoveLast(2);
    // The order is now 1, 3, 4, 2. The walk stood on 1 with 2 as its next element before the move,
    // so it yields 2, finds nothing behind it and ends.
    EXPECT_THAT(Drained(walk), ElementsAre(2));
    walk.Reset();
    EXPECT_THAT(Drained(walk), ElementsAre(1, 3, 4, 2));

    dictionary.Clear();
    const int32_t version = dictionary.Version();
    dictionary.Clear();
    // Clearing an empty dictionary changes nothing, so it must not disturb the version.
    EXPECT_EQ(dictionary.Version(), version);
}

TEST(OrderedDictionaryTest, ViewsCopiesAndRefusals) {
    Dictionary dictionary(10);
    EXPECT_EQ(dictionary.Capacity(), 11);
    // The view is taken while the dictionary is empty and must show what is added later.
    const auto values = dictionary.Values();
    for (const int key : {3, 1, 2}) dictionary.Add(key, key);
    // The bound value refers to the stored one, so the multiplication changes the table itself: 3,
    // 1, 2 become 30, 10, 20.
    for (auto [key, value] : dictionary) value *= 10;
    Ints array(4);
    values.CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(0, 30, 10, 20));
    EXPECT_TRUE(values.Contains(20) && !values.Contains(2) && dictionary.Keys().Contains(2));
    EXPECT_EQ(dictionary.Items().Keys(), dictionary.Keys());
    EXPECT_EQ(&values.SyncRoot(), &dictionary.SyncRoot());
    EXPECT_EQ(Dictionary::ReverseReader::Empty().Count(), 0);
    EXPECT_EQ(Internals::DictionaryDebugView(&dictionary).Items().back(), (KeyValuePair{2, 20}));

    // Index 5 lies outside an array of 4, while index 2 lies inside but leaves two places for
    // three values; the two cases raise different errors.
    EXPECT_EQ(FailureOf<OutOfRangeError>([&] { values.CopyTo(array, 5); }), "ArgumentOutOfRange_Index");
    EXPECT_EQ(FailureOf<ArgumentError>([&] { values.CopyTo(array, 2); }), "Arg_ArrayPlusOffTooSmall");
    EXPECT_EQ(FailureOf<NotSupportedError>([&] { values.Clear(); }), "NotSupported_ValueCollectionSet");
    EXPECT_EQ(FailureOf<OutOfRangeError>([] { return Dictionary(-1); }), "ArgumentOutOfRange_NeedNonNegNum");
    EXPECT_THROW(dictionary[7], KeyNotFoundError);
}

TEST(OrderedDictionaryTest, TakesMoveOnlyValuesAndItsOwnElements) {
    OrderedDictionary<std::string, std::unique_ptr<int>> owners;
    owners.Add("a", std::make_unique<int>(1));
    auto moved = std::move(owners);
    // The dictionary that was moved from must still work: its count of 1 and the moved value 1 add
    // up to 2.
    owners.Set("b", nullptr);
    EXPECT_EQ(*moved["a"] + owners.Count(), 2);

    OrderedDictionary<int, std::string> texts;
    texts.Add(0, std::string(100, 'x'));
    // The argument lives in the table that is being added to, so a growing table must not lose it
    // before it is copied. A hundred characters are too long for the usual in-place string
    // storage, which makes a stale reference show.
    for (int key = 1; key < 20; ++key) texts.Add(key, texts[key - 1]);
    EXPECT_EQ(texts[19], std::string(100, 'x'));
}

/// A value whose moves fail while `failing` is set.
struct Fragile {
    static inline bool failing = false;
    int number = 0;

    Fragile() = default;
    explicit Fragile(int n) : number(n) {}
    // Declaring the moves removes copying, so a table can only take this value through an
    // operation that may throw.
    Fragile(Fragile&& other) : number(other.number) { Check(); }
    Fragile& operator=(Fragile&& other) {
        // The check comes before the write, so a failed assignment leaves the target's number
        // alone.
        Check();
        number = other.number;
        return *this;
    }

    static void Check() {
        if (failing) throw Error("move");
    }
};

TEST(OrderedDictionaryTest, AValueThatFailsToMoveInLeavesTheTableAsItWas) {
    OrderedDictionary<int, Fragile> table;
    for (int key = 0; key < 3; ++key) table.Add(key, Fragile(key));  // The next one grows the table.
    const auto tryAdd = [&table](int key) {
        Fragile value(key);
        // Set after the value is built and cleared after the attempt, so the failure falls inside
        // Add alone.
        Fragile::failing = true;
        EXPECT_THROW(table.Add(key, std::move(value)), Error);
        Fragile::failing = false;
    };
    tryAdd(10);  // Into a new slot.
    EXPECT_TRUE(table.Remove(1));
    tryAdd(11);  // Into the slot that 1 left.
    EXPECT_EQ(Listed(table.Keys()), Ints({0, 2}));
    EXPECT_FALSE(table.ContainsKey(10) || table.ContainsKey(11));
    // The slot left by 1 must still be usable after the failed attempt, and the new keys go to the
    // end of the order whichever slot they take.
    for (const int key : {12, 13, 14}) table.Add(key, Fragile(key));
    EXPECT_EQ(Listed(table.Keys()), Ints({0, 2, 12, 13, 14}));
    EXPECT_EQ(table[13].number + table.Count(), 18);
}

TEST(OrderedHashSetTest, SlotsTrimmingAndRanges) {
    Ints many(100);
    std::ranges::generate(many, [next = 0]() mutable { return next++ % 26; });
    // The hundred numbers hold 26 distinct ones, and 29 is the first prime from 26 up: the
    // capacity follows the distinct count, not the input's length.
    EXPECT_EQ(OrderedHashSet<int>(many).Capacity(), 29);

    OrderedHashSet<int> set(Ints{1, 2, 3});
    set.Remove(1);
    set.Add(4);
    Ints offered;
    // Items are offered by slot, not in list order: 4 took the slot that 1 left, so it comes
    // before 2 and 3. The lambda notes the item and tests it in one expression.
    EXPECT_EQ(set.RemoveWhere([&](int item) { return offered.emplace_back(item) == 2; }), 1);
    EXPECT_THAT(offered, ElementsAre(4, 2, 3));

    // The range is evaluated at each walk, so it is empty while 5 is absent and starts there once
    // 5 is added.
    const auto range = set.StartWithReversed(5);
    EXPECT_THAT(Listed(range), IsEmpty());
    set.Add(5);
    EXPECT_THAT(Listed(range), ElementsAre(5, 4, 3));

    auto walk = set.GetEnumerator();
    EXPECT_THROW(walk.Reset(), NotSupportedError);
    const int32_t version = set.Version();
    set.TrimExcess();
    EXPECT_EQ(set.Version(), version);
    // Trimming keeps the version number, yet an open walk must still be refused afterwards.
    EXPECT_EQ(FailureOf([&] { walk.MoveNext(); }), "InvalidOperation_EnumFailedVersion");

    set.Clear(), set.Clear(), set.TrimExcess();
    // The two clears and the trim of an empty set count as three changes, unlike a repeated clear
    // of the dictionary.
    EXPECT_EQ(set.Version(), version + 3);
    EXPECT_EQ(set.Capacity(), 0);

    OrderedHashSet<std::optional<int>> nullable;
    EXPECT_TRUE(nullable.Add(std::nullopt) && nullable.Add(0) && !nullable.Add(std::nullopt));
}

// Makes the inner lookups callable from the tests and checks the red-black rules on the stored
// nodes.
class CheckedSet : public SortedSet<int> {
public:
    using SortedSet::SortedSet, SortedSet::FindRange, SortedSet::FindNode, SortedSet::InternalIndexOf;

    void ExpectValid() const {
        if (Count() > 0) EXPECT_FALSE(Tree()[Tree().Root()].IsRed);
        BlackHeight(Tree().Root(), -1);
    }

private:
    // Returns the number of black nodes on a path down from this node, where a negative index is a
    // missing child and counts 0. A black node with two red leaves gives 1. Both sides must agree,
    // the stored parent must be the node we came from, and a red node may not have a red parent.
    int BlackHeight(int32_t node, int32_t parent) const {
        if (node < 0) return 0;
        const auto& slot = Tree()[node];
        const int height = BlackHeight(slot.Left, node);
        const bool isDoubleRed = slot.IsRed && parent >= 0 && Tree()[parent].IsRed;
        if (slot.Parent != parent || isDoubleRed || height != BlackHeight(slot.Right, node)) ADD_FAILURE() << node;
        return height + !slot.IsRed;
    }
};

TEST(SortedSetTest, AgreesWithTheStandardSetWhileItsComparerFails) {
    std::mt19937 random(11);
    const auto comparer = std::make_shared<Descending>();
    CheckedSet set(comparer);
    std::set<int, std::greater<>> model;
    // Items run from 0 to 149, so -1 can stand for a missing node.
    const auto valueOf = [](SortedSet<int>::Node node) { return node.IsNull() ? -1 : node.Value(); };
    for (int step = 0; step < 20000 && !HasFailure(); ++step) {
        const auto item = static_cast<int>(random() % 150);
        // The bound climbs from 0 to 124 within each 5000 steps, so the set first fills and then
        // drains; from 99 up, every step removes.
        const bool adds = static_cast<int>(random() % 100) > step % 5000 / 40;
        comparer->callsUntilFailure = static_cast<int>(random() % 30);
        try {
            // A failing comparer leaves this line before the model is touched, so the comparisons
            // below demand that the set is unchanged too.
            const bool changed = adds ? set.Add(item) : set.Remove(item);
            EXPECT_EQ(changed, adds ? model.insert(item).second : model.erase(item) > 0);
        } catch (const Error&) {
            EXPECT_EQ(comparer->callsUntilFailure, 0);
        }
        // Disarmed before the checks, because the lookups below may call the comparer as well.
        comparer->callsUntilFailure = 0;
        if (step % 97 == 0) set.TrimExcess();

        set.ExpectValid();
        EXPECT_EQ(Listed(set), Listed(model));
        EXPECT_EQ(set.Contains(item), model.contains(item));
        // The pair brackets the item whether or not it is present. In descending order the next
        // item is the nearest smaller one.
        const auto [from, beyond] = model.equal_range(item);
        EXPECT_EQ(valueOf(set.FindNext(item)), beyond == model.end() ? -1 : *beyond);
        EXPECT_EQ(valueOf(set.FindPrevious(item)), from == model.begin() ? -1 : *std::prev(from));
    }
}

/// The shape of the tree, its numbering of nodes and the comparer's calls are what stored sets and callers see.
TEST(SortedSetTest, KeepsItsShapeNumberingAndComparerCalls) {
    struct Counting final : IComparer<int> {
        int32_t Compare(const int& x, const int& y) const override { return ++calls, x < y ? -1 : x > y; }
        mutable uint64_t calls = 0;
    };
    const auto comparer = std::make_shared<Counting>();
    CheckedSet set(comparer);
    std::mt19937 random(5);
    uint64_t print = 0;
    for (int step = 0; step < 6000; ++step) {
        const auto item = static_cast<int>(random() % 700);
        step % 3 == 2 ? set.Remove(item) : set.Add(item);
        if (step % 500 != 499) continue;
        for (const int member : set) {
            // Folds each member, its node index and its position into one number that wraps at 64
            // bits and depends on their order. Comparisons made by these lookups count towards the
            // total below.
            for (const int32_t part : {member, set.FindNode(member), set.InternalIndexOf(member)})
                print = print * 1'000'003 + static_cast<uint32_t>(part);
        }
    }
    set.ExpectValid();
    EXPECT_EQ(print, 14209216951764588559u);
    EXPECT_EQ(comparer->calls, 133672u);
    EXPECT_EQ(set.Capacity(), 512);
}

TEST(SortedSetTest, NodesWalksAndEquality) {
    CheckedSet set(Ints{10, 20, 30, 40, 50});
    EXPECT_EQ(set.Capacity(), 8);
    // Fits positions counted from 0 at the root with children at 2i + 1 and 2i + 2: under root 20,
    // the right child 40 is at 2 and its left child 30 at 5.
    EXPECT_EQ(set.InternalIndexOf(30), 5);
    EXPECT_EQ(set.FindRange(25, 55), set.FindNode(40));
    EXPECT_THAT(Listed(set.Reversed()), ElementsAre(50, 40, 30, 20, 10));

    const auto last = set.LastNode();
    EXPECT_EQ(last.Previous().Value(), 40);
    EXPECT_THROW(static_cast<void>(last.Next().Value()), InvalidOperationError);
    auto walk = set.GetEnumerator();
    EXPECT_THROW(static_cast<void>(walk.Current()), InvalidOperationError);
    // Nothing is added, yet the attempt alone must invalidate both the node and the walk taken
    // above.
    EXPECT_FALSE(set.Add(10));
    EXPECT_EQ(FailureOf([&] { return last.Value(); }), "Collection has been modified.");
    EXPECT_EQ(FailureOf([&] { walk.MoveNext(); }), "InvalidOperation_EnumFailedVersion");

    const auto make = [](Ints items, ComparerPtr<int> order) {
        return std::make_shared<const SortedSet<int>>(items, order);
    };
    const auto comparer = SortedSet<int>::CreateSetComparer();
    const auto descending = std::make_shared<Descending>();
    EXPECT_TRUE(comparer->Equals(make({1, 2}, nullptr), make({1, 2}, descending)));
    EXPECT_FALSE(comparer->Equals(make({1, 2}, nullptr), make({1, 2, 3}, descending)));
    EXPECT_FALSE(comparer->Equals(make({1, 2}, nullptr), make({1, 2, 3}, nullptr)));
    // Fits an XOR of the item hashes with their sign bits cleared: -1 becomes INT32_MAX.
    EXPECT_EQ(comparer->GetHashCode(make({-1, 2}, nullptr)), INT32_MAX ^ 2);
    EXPECT_EQ(SortedSet<int>::CreateSetComparer(std::make_shared<OwnHash>())->GetHashCode(), 5);
    EXPECT_EQ(FailureOf([&] { return set.SetEquals(*make({}, descending)); }), "Other set does not have same comparer");
}

// Stores the collection, lays the given changes over the entries and rebuilds it. The constructor
// only takes the entries; OnDeserialization must follow before the contents are used.
template <class Collection>
Serializable<Collection> Restored(const Collection& original, const SerializationInfo& changes = {}) {
    SerializationInfo info;
    GetObjectData(original, info);
    for (const auto& [name, value] : changes) info[name] = value;
    Serializable<Collection> restored(info);
    restored.OnDeserialization();
    EXPECT_EQ(restored.Version(), original.Version());
    return restored;
}

TEST(CollectionSerializationTest, RestoresOrderAndComparerAndRefusesNonsense) {
    Dictionary dictionary(std::map<int, int>{{1, 10}, {2, 20}}, std::make_shared<LastTwoDigits>());
    dictionary.MoveLast(1);
    dictionary.Set(2, 21);
    // A stored size of 1 is too small for two entries, yet both must come back in their order.
    EXPECT_THAT(Listed(Restored(dictionary, {{"HashSize", 1}}).Values()), ElementsAre(21, 10));
    // 101 finds the entry of 1 only if the custom equality was restored with the data.
    EXPECT_EQ(Restored(dictionary)[101], 10);
    EXPECT_THROW(Restored(dictionary, {{"HashSize", -1}}), SerializationError);
    EXPECT_EQ(FailureOf([&] { return Restored(Dictionary(), {{"HashSize", 3}}); }), "Serialization_MissingKeys");

    OrderedDictionary<std::optional<int>, int> withNull;
    withNull.Add(std::nullopt, 1);
    EXPECT_EQ(FailureOf([&] { return Restored(withNull); }), "Serialization_NullKey");

    const OrderedHashSet<int> set(Ints{3, 1, 2});
    EXPECT_THAT(Listed(Restored(set)), ElementsAre(3, 1, 2));
    EXPECT_THROW(Restored(set, {{"Capacity", -1}}), SerializationError);

    const SortedSet<int> sorted(Ints{1, 3, 3, 2}, std::make_shared<Descending>());
    EXPECT_THAT(Listed(Restored(sorted)), ElementsAre(3, 2, 1));
    EXPECT_EQ(FailureOf([&] { return Restored(sorted, {{"Count", 2}}); }), "Serialization_MismatchedCount");
}

TEST(UntypedTest, ChecksTypesAndShapes) {
    OrderedDictionary<int, std::optional<std::string>> dictionary;
    UntypedDictionary untyped(dictionary);
    untyped.Add(1, "one");
    untyped.Set(2, nullptr);
    // A key of the wrong type is ignored when removing and finds nothing when reading; only
    // writing with one throws.
    untyped.Remove("1");
    EXPECT_TRUE(untyped[1] == Value("one") && untyped["1"].IsNone() && untyped.Contains(2));
    EXPECT_THAT(FailureOf<ArgumentError>([&] { untyped.Set("x", 1); }),
                testing::StartsWith("The value 'x' is not of type"));
    try {
        untyped.Add(3, 3);
        ADD_FAILURE();
    } catch (const ParameterInfo& failure) {
        EXPECT_EQ(failure.ParamName, "value");
    }

    auto walk = untyped.GetEnumerator();
    EXPECT_EQ(FailureOf([&] { return walk.Current(); }), "InvalidOperation_EnumOpCantHappen");
    EXPECT_TRUE(walk.MoveNext() && walk.MoveNext() && walk.Key() == Value(2));
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_THROW(static_cast<void>(walk.Entry()), InvalidOperationError);

    Value::List values(3);
    untyped.CopyTo(values, 1);
    EXPECT_EQ(values[1].As<DictionaryEntry>().Value.ToString(), "one");
    // Overwrites the front of the list: 4 goes to index 0, and 5 replaces the entry at index 1.
    UntypedCopyTo(SortedSet<int>(Ints{5, 4}), values, 0);
    EXPECT_EQ(values[1].As<int>(), 5);
    Ints keys(2);
    UntypedCopyTo(dictionary.Keys(), keys, 0);
    EXPECT_THAT(keys, ElementsAre(1, 2));
    UntypedArray array(keys);
    EXPECT_EQ(FailureOf([&] { untyped.CopyTo(array, 0); }), "Argument_InvalidArrayType");
    // The array still has the wrong element type, so this also shows that the rank is checked
    // first.
    array.Rank = 2;
    EXPECT_EQ(FailureOf([&] { untyped.CopyTo(array, 0); }), "Arg_RankMultiDimNotSupported");
}

}  // namespace
