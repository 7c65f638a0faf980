/*
 * Keeps a red-black tree as links between slot indexes and rebalances it on the way down. A caller
 * starts at the root and passes each node it visits to PrepareToAdd or PrepareToRemove, so that
 * Attach or ReplaceNode at the end needs only a local repair. Both paths restructure through
 * RotateUp, and SetChild keeps child and parent links in agreement.
 */
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/RedBlackTree.h"

namespace Tovel::Collections::Internals {

int32_t RedBlackTree::GetFirst(Direction way) const {
    return m_root == None ? None : Outermost(m_root, way == Direction::Backward);
}

int32_t RedBlackTree::GetNext(int32_t node, Direction way) const {
    const bool right = way == Direction::Forward;
    if (const int32_t child = Child(node, right); child != None) return Outermost(child, !right);
    while (node != m_root && IsOnRight(node) == right) node = (*this)[node].Parent;
    // The climb ends at the root, whose parent link is None, or at a node on the other side of its
    // parent, which is then next.
    return (*this)[node].Parent;
}

void RedBlackTree::Attach(int32_t parent, bool onRight) {
    const int32_t node = NextSlot();
    if (m_freeList == None) m_slots.emplace_back();
    // A new slot's parent link is None, so one exchange serves both cases: it pops a freed slot,
    // or leaves the list empty.
    m_freeList = std::exchange(At(node), {.IsRed = true}).Parent;
    if (parent == None) {
        m_root = node;
    } else {
        SetChild(parent, onRight, node);
        InsertionBalance(node);
    }
}

void RedBlackTree::ReplaceNode(int32_t match, int32_t successor) {
    if (successor == match) {
        successor = At(match).Left;
    } else {
        const int32_t orphan = At(successor).Right;
        if (orphan != None) At(orphan).IsRed = false;
        // A successor directly under the match keeps its own right subtree; relinking it here
        // would make it its own child.
        if (const int32_t parent = At(successor).Parent; parent != match) {
            SetChild(parent, false, orphan);
            SetChild(successor, true, At(match).Right);
        }
        SetChild(successor, false, At(match).Left);
    }
    if (successor != None) At(successor).IsRed = At(match).IsRed;
    ReplaceChildOfNodeOrRoot(match, successor);
    // Comes last because the parent link, needed until now to find the match's place, becomes the
    // free list's link.
    At(match).Parent = std::exchange(m_freeList, match);
}

void RedBlackTree::Clear() {
    m_slots.clear();
    m_root = m_freeList = None;
}

int32_t RedBlackTree::Outermost(int32_t node, bool right) const {
    while (Child(node, right) != None) node = Child(node, right);
    return node;
}

void RedBlackTree::SetChild(int32_t parent, bool right, int32_t child) {
    (right ? At(parent).Right : At(parent).Left) = child;
    if (child != None) At(child).Parent = parent;
}

void RedBlackTree::ReplaceChildOfNodeOrRoot(int32_t child, int32_t newChild) {
    if (child != m_root) return SetChild(At(child).Parent, IsOnRight(child), newChild);
    m_root = newChild;
    if (newChild != None) At(newChild).Parent = None;
}

/// The node takes its parent's place, and the parent becomes its child. Doing it twice is a double rotation.
void RedBlackTree::RotateUp(int32_t node) {
    const int32_t parent = At(node).Parent;
    // Read before relinking, which overwrites the node's parent link.
    const bool right = IsOnRight(node);
    ReplaceChildOfNodeOrRoot(parent, node);
    SetChild(parent, right, Child(node, !right));
    SetChild(node, !right, parent);
}

void RedBlackTree::Split4Node(int32_t node) {
    At(node).IsRed = true;
    At(At(node).Left).IsRed = false;
    At(At(node).Right).IsRed = false;
    InsertionBalance(node);
}

/// Mends a red node under a red parent.
void RedBlackTree::InsertionBalance(int32_t node) {
    const int32_t parent = At(node).Parent;
    if (!IsRed(parent)) return;
    // A red parent must not be the root, which has no parent to paint, so BlackenRoot has to run
    // between insertions.
    At(At(parent).Parent).IsRed = true;
    // With 10 over 5 on its left and 7 on the right of 5, the top is 7: it rises over 5, then over
    // 10, and ends black above two red nodes.
    const int32_t top = IsOnRight(node) == IsOnRight(parent) ? parent : node;
    if (top == node) RotateUp(node);
    RotateUp(top);
    At(top).IsRed = false;
}

void RedBlackTree::Fatten2Node(int32_t node) {
    At(node).IsRed = true;
    if (node == m_root) return;

    const int32_t parent = At(node).Parent;
    const bool siblingSide = !IsOnRight(node);
    if (const int32_t redSibling = Child(parent, siblingSide); IsRed(redSibling)) {
        RotateUp(redSibling);
        At(parent).IsRed = true;
        At(redSibling).IsRed = false;
    }

    // The parent is red by now, and a black node below the root must have a sibling, or black
    // heights would differ.
    const int32_t sibling = Child(parent, siblingSide);
    if (Is2Node(sibling)) {
        At(sibling).IsRed = true;
    } else {
        // Borrows the sibling's red child, the left one if there are two.
        const bool nephewSide = !IsRed(At(sibling).Left);
        const int32_t nephew = Child(sibling, nephewSide);
        const int32_t top = nephewSide == siblingSide ? sibling : nephew;
        At(nephew).IsRed = false;
        if (top == nephew) RotateUp(nephew);
        RotateUp(top);
        // Takes the parent's colour before the parent turns black, so the subtree looks the same
        // from above.
        At(top).IsRed = At(parent).IsRed;
    }
    At(parent).IsRed = false;
}

}  // namespace Tovel::Collections::Internals
