#include "sdk/tool/VelkoTrackHelp.h"

#include "sdk/tool/VelkoLog.h"

template class Core::Singleton<Velko::Tool::Track::VelkoTrackHelp>;

namespace Velko::Tool::Track {

void VelkoTrackHelp::SetTrackEvent(VelkoTrackEvent callback) { Instance().OnTrackEvent = std::move(callback); }

bool VelkoTrackHelp::CanTrack() { return static_cast<bool>(Instance().OnTrackEvent); }

void VelkoTrackHelp::Track(const std::string& moduleType, const std::string& action, const std::string& code,
                           const std::string& message) {
    VelkoLog::Guarded("Track", [&] {
        if (CanTrack()) Instance().OnTrackEvent(moduleType, action, code, message);
    });
}

}  // namespace Velko::Tool::Track
