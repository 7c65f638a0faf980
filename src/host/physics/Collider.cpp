/*
 * Describes a collider's `bounds` as a field, on top of `Component`.
 */
#include "host/physics/Collider.h"

namespace Host {

VELKO_DESCRIBE(Collider, Component) { VELKO_FIELDS(bounds); }

}  // namespace Host
