#include "sdk/tool/VelkoTask.h"

#include "host/loop/Time.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Tool::VelkoTask {

void TaskAction::Update() {
    if (m_done) return;
    timer += Host::Time::UnscaledDeltaTime();
    if (!(timer > afterTime)) return;
    m_done = true;
    try {
        if (onDone) onDone();
    } catch (...) {
        VelkoLog::LogFormat("[Task]", "TaskAction : {0}", Core::CurrentFailure());
    }
}

}  // namespace Velko::Tool::VelkoTask
