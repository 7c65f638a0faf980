/*
 * Keeps a list of the routines started on each lane, so that they can be stopped singly or
 * together. The manager only picks a lane by number; the agent starts the routines and keeps the
 * list.
 */
#include "Framework/Runtime/Basic/Coroutine/CoroutineManager.h"

#include <algorithm>

namespace Framework {

VELKO_DESCRIBE(CoroutionAgent, Host::Component) {}
VELKO_DESCRIBE(CoroutineManager, Host::Component) { VELKO_FIELDS(m_agents); }

void CoroutionAgent::AddTask(Host::Routine routine) {
    // Finished routines are dropped at each addition, or the list would grow with every routine
    // run.
    std::erase_if(m_started, [](const Host::Routine& started) { return started.IsDone(); });
    m_started.push_back(routine);
    StartRoutine(std::move(routine));
}

void CoroutionAgent::RemoveTask(const Host::Routine& routine) {
    if (std::ranges::count(m_started, routine) > 0) routine.Stop();
}

void CoroutionAgent::RemoveAllTask() {
    m_started.clear();
    StopAllRoutines();
}

void CoroutineManager::RemoveAllTask() {
    for (const Host::Ref<CoroutionAgent>& agent : m_agents) agent->RemoveAllTask();
}

CoroutionAgent& CoroutineManager::Agent(int32_t type) const {
    // A negative number must be refused before the cast to size_t turns it into a huge index.
    if (type < 0 || type >= std::ssize(m_agents))
        throw Core::OutOfRangeError(Core::Format("There is no lane {0}.", type));
    return *m_agents[static_cast<size_t>(type)];
}

}  // namespace Framework
