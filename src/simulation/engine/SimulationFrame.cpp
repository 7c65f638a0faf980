/*
 * Keeps entities in reusable slots and calls the systems that work on them. A handle pairs a
 * slot's index with the version that the slot had when the entity was created, and a later entity
 * in the same slot gets another version, so old handles no longer match. `Init` comes before the
 * first `Tick`, and both call the systems one by one under a guard.
 */
#include "simulation/engine/SimulationFrame.h"

namespace Simulation {

// `m_slots` draws its memory from `m_heap`, and `m_freeSlots` from the same source, so the heap
// has to stay declared before them.
SimulationFrame::SimulationFrame(FrameContext context)
    : m_context(std::move(context)),
      m_deltaTime(1_fp / FixedPoint::FromInt(m_context.SessionConfig.UpdateRate)),
      m_enabled(m_context.Systems.size(), true),
      m_heap(PlatformHooks::Installed().Utility),
      m_slots(m_heap ? m_heap.get() : std::pmr::new_delete_resource()),
      m_freeSlots(m_slots.get_allocator()) {
    m_slots.reserve(m_context.HeapCapacity);
    m_freeSlots.reserve(m_context.HeapCapacity);
}

EntityHandle SimulationFrame::Create(EntityPrototype components) {
    if (m_freeSlots.empty()) {
        m_slots.emplace_back();
        m_freeSlots.push_back(static_cast<int32_t>(m_slots.size() - 1));
    }
    const int32_t index = m_freeSlots.back();
    m_freeSlots.pop_back();
    Slot& slot = m_slots[static_cast<size_t>(index)];
    // A new slot starts at version 0, so its first entity gets 1 and the next one there gets 2.
    slot = {Core::WrappingAdd(slot.version, 1), std::move(components)};
    return {index, slot.version};
}

bool SimulationFrame::Destroy(EntityHandle entity) {
    if (!Exists(entity)) return false;
    m_freeSlots.push_back(entity.Index);
    m_slots[static_cast<size_t>(entity.Index)].components.reset();
    return true;
}

bool SimulationFrame::Exists(EntityHandle entity) const {
    // A negative index becomes a huge unsigned number here and fails the range check.
    const auto index = static_cast<size_t>(entity.Index);
    return index < m_slots.size() && m_slots[index].version == entity.Version && m_slots[index].components;
}

std::vector<EntityHandle> SimulationFrame::Entities() const {
    std::vector<EntityHandle> entities;
    entities.reserve(m_slots.size() - m_freeSlots.size());
    for (size_t index = 0; index < m_slots.size(); ++index) {
        if (m_slots[index].components) entities.push_back({static_cast<int32_t>(index), m_slots[index].version});
    }
    return entities;
}

EntityPrototype& SimulationFrame::Components(EntityHandle entity) {
    if (!Exists(entity)) throw Core::KeyNotFoundError("The entity " + entity.ToString() + " does not exist.");
    return *m_slots[static_cast<size_t>(entity.Index)].components;
}

void SimulationFrame::Init() {
    // The bound is read again in each round, so a `Halt` from inside `OnInit` ends the loop.
    for (size_t index = 0; index < m_enabled.size(); ++index) {
        Core::Guarded([&] { m_context.Systems[index]->OnInit(*this); });
    }
    Raise(&SystemBase::OnEnabled);
}

void SimulationFrame::Tick() {
    m_number = Core::WrappingAdd(m_number, 1);
    Raise(&SystemMainThread::Update);
}

void SimulationFrame::SetEnabled(size_t index, bool enabled) {
    if (m_enabled[index] == enabled) return;
    m_enabled[index] = enabled;
    SystemBase& system = *m_context.Systems[index];
    Core::Guarded([&] { enabled ? system.OnEnabled(*this) : system.OnDisabled(*this); });
}

}  // namespace Simulation
