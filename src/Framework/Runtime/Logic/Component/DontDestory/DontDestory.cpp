/*
 * Describes the component to the host with no fields.
 */
#include "Framework/Runtime/Logic/Component/DontDestory/DontDestory.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(DontDestory, Host::Component) {}

}  // namespace Framework::Logic::Component
