#pragma once

#include <cstdint>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/Walks.h"

namespace Tovel::Collections::Internals {

/// The links of a red-black tree whose nodes are indexes, balanced from the top down in the manner of a 2-3-4 tree. It
/// knows nothing of items, so that it is compiled once. After each operation the tree is valid but for a red root.
class RedBlackTree {
public:
    static constexpr int32_t None = -1;

    struct Slot {
        int32_t Left = None;
        int32_t Right = None;
        int32_t Parent = None;  ///< Of a free slot, the next free one.
        bool IsRed = false;
    };

    const Slot& operator[](int32_t node) const { return m_slots[static_cast<size_t>(node)]; }
    [[nodiscard]] int32_t Root() const { return m_root; }
    [[nodiscard]] int32_t Child(int32_t node, bool right) const {
        return right ? (*this)[node].Right : (*this)[node].Left;
    }

    /// The first node of a walk that way, and the one after `node`. `None` when there is none.
    [[nodiscard]] int32_t GetFirst(Direction way) const;
    [[nodiscard]] int32_t GetNext(int32_t node, Direction way) const;

    /// The index that `Attach` will use: the one freed last, or else a new one.
    [[nodiscard]] int32_t NextSlot() const {
        return m_freeList != None ? m_freeList : static_cast<int32_t>(m_slots.size());
    }

    /// On the way down to a new leaf, a node with two red children is split.
    void PrepareToAdd(int32_t node) {
        if (IsRed((*this)[node].Left) && IsRed((*this)[node].Right)) Split4Node(node);
    }

    /// Hangs a new node under `parent`, or makes it the root.
    void Attach(int32_t parent, bool onRight);

    /// On the way down to a node that will go, a black node without red children is given one or made red.
    void PrepareToRemove(int32_t node) {
        if (Is2Node(node)) Fatten2Node(node);
    }

    /// Frees `match`, putting `successor` in its place. A match without a right child is its own successor.
    void ReplaceNode(int32_t match, int32_t successor);

    void BlackenRoot() {
        if (m_root != None) At(m_root).IsRed = false;
    }

    void Reserve(size_t capacity) { m_slots.reserve(capacity); }
    void TrimExcess() { m_slots.shrink_to_fit(); }
    void Clear();

private:
    Slot& At(int32_t node) { return m_slots[static_cast<size_t>(node)]; }
    [[nodiscard]] bool IsRed(int32_t node) const { return node != None && (*this)[node].IsRed; }
    [[nodiscard]] bool Is2Node(int32_t node) const {
        return !(*this)[node].IsRed && !IsRed((*this)[node].Left) && !IsRed((*this)[node].Right);
    }
    [[nodiscard]] bool IsOnRight(int32_t node) const { return (*this)[(*this)[node].Parent].Right == node; }
    [[nodiscard]] int32_t Outermost(int32_t node, bool right) const;

    void SetChild(int32_t parent, bool right, int32_t child);
    void ReplaceChildOfNodeOrRoot(int32_t child, int32_t newChild);
    void RotateUp(int32_t node);
    void Split4Node(int32_t node);
    void InsertionBalance(int32_t node);
    void Fatten2Node(int32_t node);

    std::vector<Slot> m_slots;  ///< Those handed out so far, each in the tree or free.
    int32_t m_root = None;
    int32_t m_freeList = None;
};

}  // namespace Tovel::Collections::Internals
