#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"

namespace Framework {

VELKO_DESCRIBE(ResourcesManager, Host::Component) {}

}  // namespace Framework
