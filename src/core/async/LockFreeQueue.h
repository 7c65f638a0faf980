#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace Core {

/// Items that any number of threads hand in without taking a lock, and that are taken out all at once.
/// They hang in a chain, newest first, which a taker detaches whole and turns round.
template <class T>
class LockFreeQueue {
public:
    LockFreeQueue() = default;
    LockFreeQueue(const LockFreeQueue&) = delete;
    LockFreeQueue& operator=(const LockFreeQueue&) = delete;
    ~LockFreeQueue() { TakeAll(); }

    void Enqueue(T item) {
        auto* link = new Link{std::move(item), m_newest.load()};
        while (!m_newest.compare_exchange_weak(link->older, link)) {
        }
    }

    [[nodiscard]] bool IsEmpty() const { return m_newest.load() == nullptr; }

    /// Oldest first.
    std::vector<T> TakeAll() {
        std::vector<T> items;
        for (std::unique_ptr<Link> link(m_newest.exchange(nullptr)); link; link.reset(link->older)) {
            items.push_back(std::move(link->item));
        }
        std::ranges::reverse(items);
        return items;
    }

private:
    struct Link {
        T item;
        Link* older;
    };

    std::atomic<Link*> m_newest = nullptr;
};

}  // namespace Core
