/*
 * Holds the one analytics service, a log until SetService replaces it, and offers it to the
 * platform bridge when the component wakes.
 */
#include "host/services/Analytics.h"

#include "host/platform/PlatformBridge.h"
#include "host/scene/SceneObject.h"
#include "host/services/AnalyticsLog.h"

namespace Host {
namespace {

std::shared_ptr<IAnalytics>& TheService() {
    static auto& service = *new std::shared_ptr<IAnalytics>(std::make_shared<AnalyticsLog>());
    return service;
}

}  // namespace

VELKO_DESCRIBE(Analytics, Component) {}

IAnalytics& Analytics::Service() { return *TheService(); }

void Analytics::SetService(std::shared_ptr<IAnalytics> service) {
    if (!service) throw Core::ArgumentNullError("There must be an analytics service.");
    TheService() = std::move(service);
}

void Analytics::OnWake() {
    static Ref<SceneObject> current;
    // The newest object takes the place of the one before, which is destroyed.
    Destroy(std::exchange(current, Owner()));
    Owner()->KeepAcrossScenes();

    const auto api = PlatformBridge::RegisterClass(BridgeClass);
    // The service is looked up on each call, so one set later answers too.
    api->Define("GetDeviceId", [] { return Service().DeviceId(); });
    api->Define("GetDistinctId", [](const std::string& /*appId*/) { return Service().DistinctId(); });
    api->SetField("tracking_enabled", true);
}

}  // namespace Host
