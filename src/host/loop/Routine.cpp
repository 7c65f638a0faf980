#include "host/loop/Routine.h"

namespace Host {

bool Routine::IsDone() const { return !m_control || m_control->state->IsDone(); }

void Routine::Start(Core::Scope& scope) const {
    if (!m_control) throw Core::ArgumentNullError("The routine is empty.");
    const auto control = m_control;
    if (!control->start.IsWaiting()) return;
    scope.Add(control->state);
    control->start.Resume();
}

void Routine::Stop() const {
    if (const auto control = m_control) control->state->Cancel();
}

Routine::Awaited Routine::ToWaitable() const { return Awaited(*this); }

Routine::Awaited::Awaited(const Routine& routine)
    : m_routine(routine), m_task(routine ? Core::Task<>(routine.m_control->state) : Core::Task<>()) {}

bool Routine::Awaited::IsDone() {
    m_routine.Start(*m_scope);
    return m_task.IsDone();
}

}  // namespace Host
