#include "host/scene/Component.h"

#include "core/Console.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Stage.h"

namespace Host {

VELKO_DESCRIBE(Component, Core::Tracked) { type.Field("enabled", &Component::m_enabled); }

Ref<SceneObject> Component::Owner() const { return m_owner; }
Ref<Transform> Component::GetTransform() const { return Owner()->GetTransform(); }
const std::string& Component::Name() const { return Owner()->name; }

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_owner) Settle();
}

Routine Component::StartRoutine(Routine routine) {
    if (m_life != Life::Destroyed && Owner()->ActiveInHierarchy()) {
        routine.Start(m_routines);
    } else {
        Core::Console::Error(Core::Format("A routine cannot start on \"{0}\", which is inactive.", m_owner->Path()));
        routine.Stop();
    }
    return routine;
}

void Component::Settle() {
    if (m_life == Life::Asleep && m_owner->ActiveInHierarchy()) {
        m_life = Life::Waking;
        m_awaitsOnDestroy = true;
        Core::Guarded([this] { OnWake(); });
        if (m_life == Life::Waking) m_life = Life::Awake;
    }
    if (!m_owner->ActiveInHierarchy()) StopAllRoutines();

    const bool shouldRun = m_life == Life::Awake && m_enabled && m_owner->ActiveInHierarchy();
    if (shouldRun == IsRunning()) return;
    if (shouldRun) {
        Stage::Instance().Enter(*this);
        Core::Guarded([this] { OnEnable(); });
    } else {
        Stage::Instance().Leave(*this);
        Core::Guarded([this] { OnDisable(); });
    }
}

void Component::Retire() {
    m_life = Life::Destroyed;
    Settle();
    if (std::exchange(m_awaitsOnDestroy, false)) Core::Guarded([this] { OnDestroy(); });
    StopAllRoutines();
    Lifetime().Cancel();
}

}  // namespace Host
