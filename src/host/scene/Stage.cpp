#include "host/scene/Stage.h"

#include "core/Console.h"

namespace Host {

void Stage::Enter(Component& component) {
    component.m_runningIndex = m_running.size();
    m_running.push_back(&component);
    m_hasNewcomers |= !component.m_started;
}

void Stage::Leave(Component& component) {
    m_running[std::exchange(component.m_runningIndex, Component::NotRunning)] = nullptr;
    m_hasHoles = true;
}

template <class Hook>
void Stage::ForEachRunning(Hook hook) {
    for (size_t i = 0, count = m_running.size(); i < count; ++i) {
        if (Component* component = m_running[i]) Core::Guarded([&] { hook(*component); });
    }
}

void Stage::ForEachStarted(void (Component::*hook)()) {
    ForEachRunning([hook](Component& component) {
        if (component.m_started) (component.*hook)();
    });
}

void Stage::StartNewcomers() {
    while (std::exchange(m_hasNewcomers, false)) {
        ForEachRunning([](Component& component) {
            if (!std::exchange(component.m_started, true)) component.OnStart();
        });
    }
}

void Stage::FixedStep() { ForEachStarted(&Component::OnFixedStep); }
void Stage::Frame() { ForEachStarted(&Component::OnFrame); }
void Stage::LateFrame() { ForEachStarted(&Component::OnLateFrame); }
void Stage::DebugGui() { ForEachStarted(&Component::OnDebugGui); }

void Stage::Focus(bool hasFocus) {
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
        for (const auto& doomed : std::exchange(m_doomed, {})) Core::Guarded([&] { DestroyNow(doomed); });
        std::exchange(m_buried, {});
    }
    if (std::exchange(m_hasHoles, false)) CloseHoles();
}

void Stage::CloseHoles() {
    std::erase(m_running, nullptr);
    for (size_t i = 0; i < m_running.size(); ++i) m_running[i]->m_runningIndex = i;
}

}  // namespace Host
