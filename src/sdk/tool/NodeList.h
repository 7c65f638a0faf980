#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/ScopeExit.h"

namespace Velko {

/// Whether a walk goes on to the items that are added while it runs.
enum class Newcomers : bool { Skip, Visit };

/// An ordered list of callees, which they may change while it is walked, in nested walks too: a removed item is not
/// visited. Removing by node takes constant time and leaves a hole, closed between walks. A walk allocates nothing.
/// The list itself must outlive its walks.
template <class T>
class NodeList {
public:
    /// An item's place. It does nothing once the item is removed or the list gone.
    class Node {
    public:
        Node() = default;

        /// Whether the item is still in the list.
        explicit operator bool() const {
            const auto cell = m_cell.lock();
            return cell && *cell;
        }

        void Remove() const {
            if (const auto cell = m_cell.lock()) std::exchange(*cell, std::nullopt);
        }

    private:
        friend NodeList;

        explicit Node(std::weak_ptr<std::optional<T>> cell) : m_cell(std::move(cell)) {}

        std::weak_ptr<std::optional<T>> m_cell;
    };

    Node Add(T item) {
        if (m_cells.size() == m_cells.capacity()) CloseHoles();
        return Node(m_cells.emplace_back(std::make_shared<std::optional<T>>(std::move(item))));
    }

    /// Adds the item unless an equal one is there.
    void AddUnique(T item) {
        if (!Find(item)) Add(std::move(item));
    }

    /// The node of the first equal item; an empty one when there is none.
    [[nodiscard]] Node Find(const T& item) const {
        const auto found = std::ranges::find_if(m_cells, [&](const auto& cell) { return *cell && **cell == item; });
        return found == m_cells.end() ? Node() : Node(*found);
    }

    /// Calls `visit(item, node)` with a copy of each item, which thus stays whole during its own call.
    template <class Visitor>
    void Walk(Newcomers newcomers, Visitor visit) {
        ++m_walks;
        const Core::ScopeExit done([this] {
            --m_walks;
            CloseHoles();
        });
        const size_t present = m_cells.size();
        for (size_t i = 0; i < (newcomers == Newcomers::Visit ? m_cells.size() : present); ++i) {
            if (const std::optional<T> item = *m_cells[i]) visit(*item, Node(m_cells[i]));
        }
    }

private:
    void CloseHoles() {
        if (m_walks == 0) std::erase_if(m_cells, [](const auto& cell) { return !*cell; });
    }

    std::vector<std::shared_ptr<std::optional<T>>> m_cells;
    int m_walks = 0;
};

}  // namespace Velko
