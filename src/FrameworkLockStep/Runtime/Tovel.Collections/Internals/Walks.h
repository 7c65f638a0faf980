#pragma once

#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <span>
#include <utility>

namespace Tovel::Collections::Internals {

enum class Direction { Forward, Backward };

/// Lets a range-for and the range algorithms drive anything with `MoveNext` and `Current`.
template <class Walk>
class Iterator {
public:
    using value_type = std::remove_cvref_t<decltype(std::declval<const Walk&>().Current())>;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(Walk walk) : m_walk(std::move(walk)), m_isOnItem(m_walk.MoveNext()) {}

    decltype(auto) operator*() const { return m_walk.Current(); }
    Iterator& operator++() {
        m_isOnItem = m_walk.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !m_isOnItem; }

private:
    Walk m_walk;
    bool m_isOnItem;
};

/// Copies at most `count` items to a place that was checked.
template <class Range, class T>
void CopyItems(const Range& items, std::span<T> array, int32_t index, int32_t count) {
    auto target = array.begin() + index;
    for (auto item = items.begin(); count > 0 && item != items.end(); ++item, --count) *target++ = *item;
}

/// A lock for callers who share a container between threads, made when it is first asked for, by whichever thread. The
/// container never takes it, and does not hand it on when it is copied.
class LazyLock {
public:
    LazyLock() = default;
    LazyLock(const LazyLock&) noexcept {}
    LazyLock& operator=(const LazyLock&) noexcept { return *this; }
    ~LazyLock() { delete m_lock.load(); }

    [[nodiscard]] std::recursive_mutex& Get() const {
        if (!m_lock) {
            std::recursive_mutex* none = nullptr;
            if (auto* made = new std::recursive_mutex; !m_lock.compare_exchange_strong(none, made)) delete made;
        }
        return *m_lock;
    }

private:
    mutable std::atomic<std::recursive_mutex*> m_lock = nullptr;
};

/// A container's state, which is left as new when it is moved from, and can tell its walks that it was replaced.
template <class State>
struct Replaceable : State {
    Replaceable() = default;
    Replaceable(const Replaceable&) = default;
    Replaceable(Replaceable&& other) noexcept : State(std::exchange<State>(other, {})) { ++other.m_epoch; }
    Replaceable& operator=(Replaceable other) noexcept {
        State::operator=(std::move(other));
        ++m_epoch;
        return *this;
    }

    uint32_t m_epoch = 0;  ///< Moves on when slot numbers lose their meaning, whatever the version does.
};

/// The serialization hooks, which see the insides of the containers.
struct Serializer;

}  // namespace Tovel::Collections::Internals
