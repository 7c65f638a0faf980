/*
 * Lends each live object a cell that holds its instance id, which a `Ref` compares with its own
 * copy to see whether the object still lives.
 */
#include "core/Ref.h"

#include <deque>
#include <string>
#include <vector>

#include "core/Error.h"

namespace Core {
namespace {

struct Cells {
    // A deque that grows at its end leaves its elements in place, so pointers to cells stay valid.
    std::deque<int32_t> all;
    std::vector<int32_t*> idle;
    int32_t lastInstanceId = 0;
};

Cells& TheCells() {
    static auto& cells = *new Cells;
    return cells;
}

}  // namespace

Tracked::Tracked() {
    Cells& cells = TheCells();
    if (cells.idle.empty()) cells.idle.push_back(&cells.all.emplace_back());
    m_cell = cells.idle.back();
    cells.idle.pop_back();
    *m_cell = m_instanceId = ++cells.lastInstanceId;
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
    // Comes before the cell is zeroed, so the object still counts as alive while its lifetime is
    // cancelled.
    m_lifetime.Cancel();
    // The destructor may follow an earlier call; queueing the cell twice would give two objects
    // the same one.
    if (!IsAlive()) return;
    *m_cell = 0;
    TheCells().idle.push_back(m_cell);
}

int32_t Tracked::LiveCount() {
    const Cells& cells = TheCells();
    return static_cast<int32_t>(cells.all.size() - cells.idle.size());
}

void Detail::ThrowDeadRef(int32_t instanceId) {
    if (instanceId == 0) throw NullReferenceError("The reference is not set to an object.");
    throw NullReferenceError("The object with instance id " + std::to_string(instanceId) + " has been destroyed.");
}

}  // namespace Core
