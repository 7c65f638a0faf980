/*
 * Describes the table loader's holder to the host, listing no fields.
 */
#include "Framework/Runtime/Basic/TableModule/TableManager.h"

namespace Framework {

VELKO_DESCRIBE(TableManager, Host::Component) {}

}  // namespace Framework
