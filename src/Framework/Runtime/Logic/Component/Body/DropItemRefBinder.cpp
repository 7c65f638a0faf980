/*
 * Describes the component's fields by name; it holds references and has no behaviour.
 */
#include "Framework/Runtime/Logic/Component/Body/DropItemRefBinder.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(DropItemRefBinder, Host::Component) { VELKO_FIELDS(WithModel, WithTrail, ItemIcon, Animator); }

}  // namespace Framework::Logic::Component
