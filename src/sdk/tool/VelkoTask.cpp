#include "sdk/tool/VelkoTask.h"

#include "core/Console.h"
#include "host/loop/Time.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Tool::VelkoTask {

void TaskAction::Update() {
    if (m_done) return;
    timer += Host::Time::UnscaledDeltaTime();
    if (!(timer > afterTime)) return;
    m_done = true;
    if (!onDone) return;
    Core::Guarded(onDone, [](const std::exception& failure) {
        VelkoLog::LogFormat(VelkoLog::Tagged("[Task]"), "TaskAction : {0}", failure);
    });
}

}  // namespace Velko::Tool::VelkoTask
