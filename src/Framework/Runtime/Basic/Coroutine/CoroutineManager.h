#pragma once

#include <vector>

#include "Framework/Runtime/Basic/Base/Id.h"
#include "host/scene/Component.h"

namespace Framework {

enum class CoroutineName : int32_t { System, UI, WebRequest };
VELKO_ENUM(CoroutineName, System, UI, WebRequest)

/// One lane of routines, which can be stopped together.
class CoroutionAgent : public Host::Component {
    VELKO_CLASS(CoroutionAgent);

public:
    void AddTask(Host::Routine routine);

    /// Leaves a routine of another lane alone.
    void RemoveTask(const Host::Routine& routine);
    void RemoveAllTask();

private:
    std::vector<Host::Routine> m_started;
};

/// Runs routines that belong to no component, on one lane for each `CoroutineName`. The teardown stops them all.
/// Any other lane is an `OutOfRangeError`.
class CoroutineManager : public Host::Component {
    VELKO_CLASS(CoroutineManager);

public:
    void AddTask(Id type, Host::Routine routine) { Agent(type).AddTask(std::move(routine)); }
    void RemoveTask(Id type, const Host::Routine& routine) { Agent(type).RemoveTask(routine); }
    void RemoveAllTask(Id type) { Agent(type).RemoveAllTask(); }
    void RemoveAllTask();

private:
    [[nodiscard]] CoroutionAgent& Agent(int32_t type) const;

    std::vector<Host::Ref<CoroutionAgent>> m_agents{3};
};

}  // namespace Framework
