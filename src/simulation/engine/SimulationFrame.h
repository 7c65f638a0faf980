#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/Console.h"
#include "simulation/engine/Configs.h"
#include "simulation/engine/EntityHandle.h"
#include "simulation/engine/Platform.h"
#include "simulation/engine/System.h"

namespace Simulation {

/// What a frame is made from.
struct FrameContext {
    SimulationRuntimeConfig RuntimeConfig;
    SimulationSessionConfig SessionConfig;
    std::shared_ptr<const Map> CurrentMap;
    size_t HeapCapacity = 0;  ///< The entities that fit before the heap has to grow.
    SystemList Systems;
};

/// The state of a simulation at its latest tick: the entities, and the systems that work on them.
///
/// Entities may be created and destroyed at any time, also in a signal. A pointer to a component is good until the next
/// `Create` or `Destroy`, so keep the handle instead.
class SimulationFrame {
public:
    explicit SimulationFrame(FrameContext context);
    SimulationFrame(const SimulationFrame&) = delete;
    SimulationFrame& operator=(const SimulationFrame&) = delete;

    /// The ticks so far, the running one included.
    [[nodiscard]] int32_t Number() const { return m_number; }
    [[nodiscard]] FixedPoint DeltaTime() const { return m_deltaTime; }
    [[nodiscard]] const SimulationRuntimeConfig& RuntimeConfig() const { return m_context.RuntimeConfig; }
    [[nodiscard]] const Map& CurrentMap() const { return *m_context.CurrentMap; }

    /// Takes the slot that was freed last.
    EntityHandle Create(EntityPrototype components = {});

    /// False when it did not exist.
    bool Destroy(EntityHandle entity);
    [[nodiscard]] bool Exists(EntityHandle entity) const;

    /// A snapshot of the living entities, in the order of their handles.
    [[nodiscard]] std::vector<EntityHandle> Entities() const;

    /// An entity's components, to read, add or remove. Throws `KeyNotFoundError` for one that does not exist.
    [[nodiscard]] EntityPrototype& Components(EntityHandle entity);

    /// Null when the entity does not exist or lacks the component.
    template <class Component>
    [[nodiscard]] Component* TryGet(EntityHandle entity) {
        if (!Exists(entity)) return nullptr;
        auto& [transform, collider, agent] = Components(entity);
        auto& component = std::get<std::optional<Component>&>(std::tie(transform, collider, agent));
        return component ? &*component : nullptr;
    }

    /// The same, with a `KeyNotFoundError` instead of null.
    template <class Component>
    [[nodiscard]] Component& Get(EntityHandle entity) {
        if (auto* component = TryGet<Component>(entity)) return *component;
        throw Core::KeyNotFoundError("The entity " + entity.ToString() + " has no such component.");
    }

    /// A disabled system neither runs nor hears signals. A change calls its `OnEnabled` or `OnDisabled` at once.
    template <class System>
    void SetSystemEnabled(bool enabled) {
        for (size_t index = 0; index < m_enabled.size(); ++index) {
            if (dynamic_cast<System*>(m_context.Systems[index].get())) SetEnabled(index, enabled);
        }
    }

    /// Calls a hook or signal of every enabled system that has it, in the systems' order.
    template <class Interface, class... Parameters, class... Args>
    void Raise(void (Interface::*signal)(SimulationFrame&, Parameters...), Args&&... arguments) {
        for (size_t index = 0; index < m_enabled.size(); ++index) {
            auto* system = m_enabled[index] ? dynamic_cast<Interface*>(m_context.Systems[index].get()) : nullptr;
            if (system) Core::Guarded([&] { (system->*signal)(*this, arguments...); });
        }
    }

    /// `CullingSystem2D` culls the entities outside it. None culls nothing.
    std::optional<FixedBounds2> CullingArea;

private:
    friend class SimulationSession;

    struct Slot {
        int32_t version = 0;
        std::optional<EntityPrototype> components;  ///< None while the slot is free.
    };

    void Init();
    void Tick();

    /// No system is called from here on, also not in a tick that is running.
    void Halt() { m_enabled.clear(); }
    void SetEnabled(size_t index, bool enabled);

    FrameContext m_context;
    FixedPoint m_deltaTime;
    int32_t m_number = 0;
    std::vector<bool> m_enabled;
    std::shared_ptr<NativeUtility> m_heap;
    std::pmr::vector<Slot> m_slots;
    std::pmr::vector<int32_t> m_freeSlots;
};

}  // namespace Simulation
