#pragma once

#include "core/Delegate.h"

namespace Velko::Tool::VelkoTask {

/// Work that the update manager advances in each frame until it is done.
class ITask {
public:
    virtual ~ITask() = default;

    [[nodiscard]] virtual bool IsDone() const = 0;
    virtual void Update() = 0;
};

class TaskBase {
protected:
    TaskBase() = default;
};

/// Runs an action in the first update that takes it past its delay, in unscaled time. A failure is logged.
class TaskAction final : public TaskBase, public ITask {
public:
    TaskAction(Core::Action action, float delaySeconds) : onDone(std::move(action)), afterTime(delaySeconds) {}

    [[nodiscard]] bool IsDone() const override { return m_done; }
    void Update() override;

private:
    Core::Action onDone;
    float afterTime;
    float timer = 0;
    bool m_done = false;
};

}  // namespace Velko::Tool::VelkoTask
