/*
 * Puts the collections through long random sequences of calls beside a plain standard container
 * that does the same in an obvious way, and compares the two as it goes. The seeds are fixed, so a
 * failure comes back on the next run. Shorter tests pin down what random calls would miss: refused
 * arguments, ties, walks over changing contents and the moment dead entries vanish.
 */
#include <algorithm>
#include <map>
#include <random>

#include "FrameworkLockStep/Runtime/Collections/KeyedPriorityQueue.h"
#include "FrameworkLockStep/Runtime/Collections/LinkedArray.h"
#include "FrameworkLockStep/Runtime/Collections/WeakValueDictionary.h"

#include "support/LogTest.h"

namespace {

using namespace Custom::Collections;
using testing::ElementsAre;
using Ints = std::vector<int>;
using Queue = KeyedPriorityQueue<int, int, int>;

// Opens SetTableCapacity to the tests, since chunks of 2 or 8 items bring chunk borders into play
// after few operations.
struct SmallChunks : LinkedArray<int> {
    explicit SmallChunks(int32_t capacity) { SetTableCapacity(capacity); }
    using LinkedArray::SetTableCapacity;
};

// Compares without the last digit, so 41 and 47 are equal in order yet can be told apart. That
// makes it visible whether equal items keep their order.
int ByTens(int x, int y) { return x / 10 - y / 10; }

TEST(LinkedArrayTest, AgreesWithAVectorOverRandomOperations) {
    for (const int32_t capacity : {2, 8}) {
        std::mt19937 random(3);
        SmallChunks list(capacity);
        Ints model;
        const auto below = [&](size_t bound) { return static_cast<int>(random() % bound); };
        const auto isLess = [](int x, int y) { return ByTens(x, y) < 0; };
        for (int step = 0; step < 20000 && !HasFailure(); ++step) {
            int item = below(100);
            const Ints range{item, item + 1, item + 20};
            const int index = model.empty() ? 0 : below(model.size());
            // Of every 400 steps the first 151 pick among all nine cases, which adds five items
            // per nine steps on average. The rest pick from case 4 on, one insertion against four
            // removals, and lose three per five steps, so the list keeps running empty. An empty
            // list gets case 0 or 1, as the others need an item.
            const bool shrinks = step % 400 > 150;
            switch (model.empty() ? below(2) : shrinks ? 4 + below(5) : below(9)) {
                case 0: list.Add(item), model.push_back(item); break;
                case 1: list.AddRange(range), model.insert(model.end(), range.begin(), range.end()); break;
                case 2:
                    list.InsertRange(index, range), model.insert(model.begin() + index, range.begin(), range.end());
                    break;
                case 3:
                    list.Sort(ByTens);
                    for (auto next = model.begin(); next != model.end(); ++next) {
                        // A stable insertion sort: each item is rotated to just behind the items
                        // of the sorted front that are not greater.
                        std::rotate(std::upper_bound(model.begin(), next, *next, isLess), next, next + 1);
                    }
                    // A new item goes behind its equals: 43 added to 41, 47 comes last.
                    list.SortedAdd(item, ByTens), model.insert(std::ranges::upper_bound(model, item, isLess), item);
                    break;
                case 4: list.Insert(index, item), model.insert(model.begin() + index, item); break;
                case 5: list.RemoveAt(index), model.erase(model.begin() + index); break;
                case 6:
                    EXPECT_TRUE(list.FirstOut(item) && item == model.front());
                    model.erase(model.begin());
                    break;
                case 7:
                    EXPECT_TRUE(list.LastOut(item) && item == model.back());
                    model.pop_back();
                    break;
                default:
                    // Remove takes the first equal item, which may stand before index when there
                    // are duplicates. The model therefore searches too.
                    EXPECT_TRUE(list.Remove(list[index]));
                    model.erase(std::ranges::find(model, model.begin()[index]));
            }
            ASSERT_EQ(list.ToList(), model);
            // Reads backwards around the place of the change, where chunks were just split or
            // emptied, and writes through the returned reference. The next comparison sees those
            // writes. For an empty list the start is -1 and nothing runs.
            for (int at = std::min(index + 2, list.Count() - 1); at >= std::max(index - 2, 0); --at) {
                EXPECT_EQ(list[at]++, model.begin()[at]++);
            }
        }
    }
}

TEST(LinkedArrayTest, RefusesMisuse) {
    SmallChunks list(4);
    int item = 1;
    EXPECT_FALSE(list.LastOut(item) || item != 0);
    // An empty list takes no Insert, and below an index equal to Count is refused as well:
    // appending is left to Add and AddRange.
    EXPECT_THROW(list.Insert(0, 1), Core::OutOfRangeError);
    EXPECT_THROW(list.AddRange({}), Core::ArgumentError);
    // The accepted capacities in these tests, 2, 4 and 8, are powers of two. A list that already
    // holds an item refuses even those.
    for (const int32_t capacity : {0, 3, -2}) EXPECT_THROW(list.SetTableCapacity(capacity), Core::ArgumentError);
    list.Add(1);
    EXPECT_THROW(list.SetTableCapacity(8), Core::InvalidOperationError);
    EXPECT_THROW(list.Insert(1, 1), Core::OutOfRangeError);
    EXPECT_THROW(list.InsertRange(0, {}), Core::OutOfRangeError);
    EXPECT_THAT(list.ToArray(), ElementsAre(1));
}

TEST(LinkedArrayTest, AWalkSurvivesTheLossOfItsChunkAndALongChainIsFreed) {
    SmallChunks list(2);
    // These items fill 100'000 chunks of 2. Freeing such a chain by recursion would need as many
    // nested calls.
    for (int item = 0; item < 200'000; ++item) list.Add(item);
    auto walk = list.GetEnumerator();
    walk.MoveNext();
    // Takes away both items of the first chunk, on which the walk stands. It must still go on to
    // 2.
    list.RemoveAt(0), list.RemoveAt(0);
    EXPECT_TRUE(walk.MoveNext() && walk.Current() == 2);
    list.Clear();
    EXPECT_TRUE(walk.MoveNext());
}

TEST(KeyedPriorityQueueTest, AgreesWithAMapOverRandomOperations) {
    std::mt19937 random(5);
    Queue queue;
    std::map<int, int> priorities;
    for (int step = 0; step < 20000 && !HasFailure(); ++step) {
        const auto key = static_cast<int>(random() % 80);
        if (step % 5 == 0 && !priorities.empty()) {
            const int lowest = std::ranges::min(priorities | std::views::values);
            EXPECT_EQ(priorities.extract(*queue.Dequeue()).mapped(), lowest);
        } else if (priorities.erase(key) > 0) {
            EXPECT_EQ(*queue.Remove(key), key);
        } else {
            EXPECT_EQ(queue.Remove(key), nullptr);
            queue.Enqueue(key, std::make_shared<int>(key), priorities[key] = static_cast<int>(random() % 40));
        }
        // The search is limited to priorities up to 20, so key 7 is found only if it is queued
        // with at most that.
        const auto found = queue.FindByPriority(20, [](const auto& value) { return *value == 7; });
        EXPECT_EQ(found != nullptr, priorities.contains(7) && priorities[7] <= 20);
        EXPECT_EQ(queue.Count(), std::ssize(priorities));
    }
}

TEST(KeyedPriorityQueueTest, TiesAndHeadChanges) {
    Queue queue;
    std::vector<std::pair<int, int>> changes;
    queue.FirstElementChanged.Add([&](Queue&, const auto& args) {
        changes.emplace_back(args.OldFirstElement ? *args.OldFirstElement : 0,
                             args.NewFirstElement ? *args.NewFirstElement : 0);
    });
    for (const auto& [key, priority] : {std::pair(1, 5), {2, 5}, {3, 9}})
        queue.Enqueue(key, std::make_shared<int>(key), priority);
    EXPECT_THROW(queue.Enqueue(4, nullptr, 0), Core::ArgumentNullError);
    queue.Dequeue(), queue.Remove(1), queue.Dequeue(), queue.Dequeue();
    // A 0 stands for no element. Key 2 ties with key 1 and takes its place at the head, giving {1,
    // 2}. Dequeue reports no old element, hence {0, 1}, while Remove names it in {1, 3}. Taking
    // out the last entry and asking the empty queue report nothing.
    EXPECT_EQ(changes, (decltype(changes){{0, 1}, {1, 2}, {0, 1}, {1, 3}}));

    // The last entry fills the gap under a parent of priority 4: it rises with 3, and stays with 4.
    for (const auto& [last, keys] : {std::pair(3, Ints{0, 6, 2, 1, 4, 5}), {4, {0, 1, 2, 6, 4, 5}}}) {
        // The count serves as the key, so the queue must be empty for the keys to run from 0 to 6
        // again. Key 3, removed below, has priority 5 and sits under key 1 with priority 4.
        queue.Clear();
        for (const int priority : {1, 4, 2, 5, 6, 7, last})
            queue.Enqueue(queue.Count(), std::make_shared<int>(), priority);
        queue.Remove(3);
        EXPECT_EQ(queue.Keys(), keys);
    }
}

TEST(WeakValueDictionaryTest, AgreesWithAMapOfOwnersOverRandomOperations) {
    std::mt19937 random(9);
    WeakValueDictionary<int, int> weak;
    std::map<int, std::shared_ptr<int>> owners;
    for (int step = 0; step < 20000 && !HasFailure(); ++step) {
        const auto key = static_cast<int>(random() % 50);
        const bool isAlive = owners.contains(key);
        std::shared_ptr<int> value;
        EXPECT_EQ(weak.TryGetValue(key, value), isAlive);
        switch (random() % 4) {
            case 0: owners.erase(key); break;
            // The local value still owns the item here, so the result is the same whichever side
            // of the comparison runs first.
            case 1: EXPECT_EQ(weak.Remove(key), owners.erase(key) > 0); break;
            default:
                if (isAlive) EXPECT_THROW(weak.Add(key, value), Core::ArgumentError);
                if (!isAlive) weak.Add(key, owners[key] = std::make_shared<int>(step));
        }
        // Lets go of the item before the walk, which would otherwise still find one whose owner
        // was just erased.
        value = nullptr;
        if (step % 1000 != 0) continue;
        decltype(owners) walked;
        for (const auto& [walkedKey, walkedValue] : weak) walked[walkedKey] = walkedValue;
        EXPECT_EQ(walked, owners);
    }
}

TEST(WeakValueDictionaryTest, TheDeadAreSweptOnScheduleOrAfterAWalk) {
    WeakValueDictionary<int, int> weak;
    const auto kept = std::make_shared<int>();
    for (const int key : {1, 2, 3}) weak.Set(key, kept);
    weak.Set(4, std::make_shared<int>());
    EXPECT_EQ(std::ranges::distance(weak), 3);
    for (int step = 0; step < 504; ++step) EXPECT_FALSE(weak.ContainsKey(4));
    // A dead entry that has not been swept yet gives nullptr, although ContainsKey already denies
    // it. Once swept, the same access throws, and the sweep falls between these two.
    EXPECT_EQ(weak[4], nullptr);
    EXPECT_TRUE(weak.ContainsKey(1));
    EXPECT_THROW(weak[4], Core::KeyNotFoundError);

    // A stored nullptr counts as dead at once, so the walk and then Count give 2, for keys 1 and
    // 2.
    weak.Set(3, nullptr);
    EXPECT_EQ(std::ranges::distance(weak), 2);
    EXPECT_EQ(weak.Count(), 2);
}

}  // namespace
