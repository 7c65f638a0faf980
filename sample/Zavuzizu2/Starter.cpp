#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "sdk/base/VelkoAblilty.h"

namespace Zavuzizu2 {

/// Found and started at the first SDK login.
class Starter final : public Velko::Base::IVelkoAssembleStarter {
    VELKO_CLASS(Starter);

public:
    void Start() override {
        Velko::Base::VelkoAblilty::ClientVersion = Framework::Logic::Platform::PlatformHelper::Instance().GetVersion();
    }
};

VELKO_DESCRIBE(Starter, Velko::Base::IVelkoAssembleStarter) {}

}  // namespace Zavuzizu2
