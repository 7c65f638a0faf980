/*
 * Keeps the one attribution service of the process, an `AttributionLog` until `SetService` puts
 * another in its place.
 */
#include "host/services/Attribution.h"

#include "host/services/AttributionLog.h"

namespace Host::Attribution {
namespace {

std::shared_ptr<IAttribution>& TheService() {
    // Never freed, so it stays valid while other statics are destroyed.
    static auto& service = *new std::shared_ptr<IAttribution>(std::make_shared<AttributionLog>());
    return service;
}

}  // namespace

std::shared_ptr<IAttribution> Service() { return TheService(); }

void SetService(std::shared_ptr<IAttribution> service) {
    // Keeps `Service` from answering null.
    if (!service) throw Core::ArgumentNullError("There must be an attribution service.");
    TheService() = std::move(service);
}

}  // namespace Host::Attribution
