#pragma once

#include <string>

#include "core/Delegate.h"
#include "core/Singleton.h"

namespace Velko::Tool::Track {

using VelkoTrackEvent = Core::Delegate<void(const std::string& moduleType, const std::string& action,
                                            const std::string& code, const std::string& message)>;

/// The one place through which SDK modules report what they do to the game. Main thread only.
class VelkoTrackHelp : public Core::Singleton<VelkoTrackHelp> {
public:
    /// An empty callback switches tracking off.
    static void SetTrackEvent(VelkoTrackEvent callback);
    [[nodiscard]] static bool CanTrack();

    /// What the callback throws is logged.
    static void Track(const std::string& moduleType, const std::string& action, const std::string& code,
                      const std::string& message);

private:
    VelkoTrackEvent OnTrackEvent;
};

}  // namespace Velko::Tool::Track

extern template class Core::Singleton<Velko::Tool::Track::VelkoTrackHelp>;
