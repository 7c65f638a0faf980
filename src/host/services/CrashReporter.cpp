/*
 * Describes the two components; only `attributes` is listed as a field.
 */
#include "host/services/CrashReporter.h"

namespace Host {

VELKO_DESCRIBE(CrashReporterClient, Component) { VELKO_FIELDS(attributes); }
VELKO_DESCRIBE(CrashReporterDatabase, Component) {}

}  // namespace Host
