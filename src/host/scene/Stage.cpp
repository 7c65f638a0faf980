/*
 * Keeps the running components in two arrays, calls their hooks, and carries out destruction at
 * the end of the frame. Each component stores its own index in both arrays, so leaving costs no
 * search and just empties the slot. The walks skip empty slots, and EndFrame closes them after the
 * last destruction. CloseHoles moves components to other slots, so it must not run inside a walk.
 */
#include "host/scene/Stage.h"

#include "core/Console.h"

namespace Host {

void Stage::Enter(Component& component) {
    component.m_runningIndex = m_running.size();
    m_running.push_back(&component);
    if (component.MayHaveFrameWork()) {
        component.m_tickingIndex = m_ticking.size();
        m_ticking.push_back(&component);
    }
    m_hasNewcomers |= !component.m_started;
}

void Stage::Leave(Component& component) {
    // The component must be running, since its stored index is used unchecked. Resetting the index
    // marks it as out.
    m_running[std::exchange(component.m_runningIndex, Component::NotRunning)] = nullptr;
    if (component.m_tickingIndex != Component::NotRunning) {
        m_ticking[std::exchange(component.m_tickingIndex, Component::NotRunning)] = nullptr;
    }
    m_hasHoles = true;
}

template <class Hook>
void Stage::ForEachRunning(Hook hook) {
    // The count is taken once and slots are read by index, because a hook may grow the array. With
    // three components, one started by a hook lands in slot 3 and waits for the next walk, while
    // one stopped ahead of its turn is skipped.
    for (size_t i = 0, count = m_running.size(); i < count; ++i) {
        if (Component* component = m_running[i]) Core::Guarded([&] { hook(*component); });
    }
}

void Stage::ForEachTicking(void (Component::*hook)(), uint8_t which) {
    for (size_t i = 0, count = m_ticking.size(); i < count; ++i) {
        Component* component = m_ticking[i];
        if (!component || !component->m_started || (component->m_emptyHooks & which) != 0) continue;
        Core::Guarded([&] { (component->*hook)(); });
        // The slot is compared first, since the hook may have made the component leave. One
        // dropped here stays in m_running and still gets the other hooks.
        if (m_ticking[i] == component && !component->MayHaveFrameWork()) {
            m_ticking[i] = nullptr;
            component->m_tickingIndex = Component::NotRunning;
            m_hasHoles = true;
        }
    }
}

void Stage::StartNewcomers() {
    // The flag is cleared before the walk, so a component that enters during an OnStart sets it
    // again and brings another pass. m_started is set ahead of the call, so a failed OnStart is
    // not repeated.
    while (std::exchange(m_hasNewcomers, false)) {
        ForEachRunning([](Component& component) {
            if (!std::exchange(component.m_started, true)) component.OnStart();
        });
    }
}

void Stage::FixedStep() { ForEachTicking(&Component::OnFixedStep, Component::Hook::FixedStep); }
void Stage::Frame() { ForEachTicking(&Component::OnFrame, Component::Hook::Frame); }
void Stage::LateFrame() { ForEachTicking(&Component::OnLateFrame, Component::Hook::LateFrame); }

void Stage::DebugGui() {
    ForEachRunning([](Component& component) {
        if (component.m_started && (component.m_emptyHooks & Component::Hook::DebugGui) == 0) component.OnDebugGui();
    });
}

void Stage::Focus(bool hasFocus) {
    // Unlike the frame hooks, this one, OnPause and OnQuit also reach components that have not
    // started yet.
    ForEachRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Stage::Pause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void Stage::Quit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Stage::DestroyLater(Ref<Core::Tracked> objectOrComponent) {
    if (objectOrComponent) m_doomed.push_back(objectOrComponent);
}

void Stage::DestroyNow(Ref<Core::Tracked> objectOrComponent) {
    if (const auto object = objectOrComponent.As<SceneObject>()) {
        object->DestroyTree();
    } else if (const auto component = objectOrComponent.As<Component>()) {
        component->m_owner->DestroyComponent(*component);
    }
}

void Stage::Bury(std::shared_ptr<Core::Tracked> destroyed) { m_buried.push_back(std::move(destroyed)); }

void Stage::EndFrame() {
    // A hook may doom more, and a destructor may release a template, which buries more.
    while (!m_doomed.empty() || !m_buried.empty()) {
        // Each list is taken out before it is worked through, so additions go to a fresh list and
        // wait for the next round.
        for (const auto& doomed : std::exchange(m_doomed, {})) Core::Guarded([&] { DestroyNow(doomed); });
        std::exchange(m_buried, {});
    }
    if (std::exchange(m_hasHoles, false)) CloseHoles();
}

void Stage::CloseHoles() {
    // Erasing keeps the order, but the indices must follow: in [A, null, C], C moves from slot 2
    // to slot 1.
    std::erase(m_running, nullptr);
    for (size_t i = 0; i < m_running.size(); ++i) m_running[i]->m_runningIndex = i;
    std::erase(m_ticking, nullptr);
    for (size_t i = 0; i < m_ticking.size(); ++i) m_ticking[i]->m_tickingIndex = i;
}

}  // namespace Host
