/*
 * Describes the base type, which offers no fields to reflection.
 */
#include "Framework/Runtime/Logic/Component/CustomBehaviour/CustomBehaviour.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(CustomBehaviour, Host::Component) {}

}  // namespace Framework::Logic::Component
