#include "sdk/tool/VelkoComponentManager.h"

namespace Velko {

VELKO_DESCRIBE(VelkoComponentManagerBase, Host::Component) {}

}  // namespace Velko
