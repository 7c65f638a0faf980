// Apart from the rest of the logger, which needs nothing of the host.

#include "Log/Runtime/VLog.h"
#include "host/system/Diagnostics.h"

void VLog::DrawLine(const glm::vec3& start, const glm::vec3& end) { DrawLine(start, end, Host::Color::White()); }

void VLog::DrawLine(const glm::vec3& start, const glm::vec3& end, const Host::Color& color, float duration) {
    if (ConsoleEnabled()) Host::DebugLine::Draw(start, end, color, duration);
}
