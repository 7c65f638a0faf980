/*
 * Fetches the configuration from the server and publishes it through the ability registry.
 * `Create` supplies the address and must run before a request can succeed; the starter only
 * registers the module. A request that fails is logged and reported as false, and data adopted
 * earlier stays in place.
 */
#include "sdk/cloud_config/VelkoCloudConfigModule.h"

#include "core/Console.h"
#include "core/DateTime.h"
#include "core/ScopeExit.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/cloud_config/CloudConfigRecords.h"
#include "sdk/tool/MaskSecrets.h"

namespace VelkoSDK::CloudConfig {

namespace Base = Velko::Base;

VELKO_DESCRIBE(VelkoCloudConfigModule, Base::IModule) {}
VELKO_DESCRIBE(VelkoAssembleStarter, Base::IVelkoAssembleStarter) {}

void VelkoCloudConfigModule::Create(const Core::Value& moduleParameter) {
    const auto* serverUrl = moduleParameter.TryAs<std::string>();
    if (!serverUrl) throw Core::ArgumentError("VelkoCloudConfigModule need serverUrl");
    Http.emplace(std::make_shared<Base::HttpConfig>(*serverUrl), "VelkoCloudConfig");
    Base::VelkoAblilty::SetCloudConfigAbility(shared_from_this());
}

Core::Task<bool> VelkoCloudConfigModule::RequestCloudConfig() {
    _isReady = false;
    // The order matters: without a client the flag is not set, as nothing would clear it again. A
    // call during a running request returns false at once.
    if (!Http || std::exchange(mIsRequesting, true)) co_return false;
    try {
        // Clears the flag on success and on a throw alike, so that a later request can start.
        const Core::ScopeExit landed([this] { mIsRequesting = false; });
        if (!_clientJsonInfo) _clientJsonInfo = ClientData::Build();
        CloudConfigRequest request;
        request.clientData = *_clientJsonInfo;
        request.timestamp = Core::DateTime::Now().Ticks();

        const auto response = co_await Http->Request<CloudConfigResponse>(request);
        if (response && response->code == 0 && !response->data.jsonStr.empty()) Adopt(response->data.jsonStr);
    } catch (...) {
        Core::Console::Error(Core::Format("RequestCloudConfig failed: {0}", Core::CurrentFailure().what()));
    }
    co_return _isReady;
}

void VelkoCloudConfigModule::Adopt(const std::string& json) {
    Core::Console::Log("### get cloud data=" + Velko::MaskSecrets(json));
    auto data = std::make_shared<Base::VelkoCloudConfigData>();
    data->SetupBlackBoard(std::make_shared<Core::Value::Map>(Core::Json::Parse(json).As<Core::Value::Map>()));
    // Assigned only after parsing and setup are done, so a throw above leaves the old data and
    // `_isReady` false.
    mCloudData = std::move(data);
    _isReady = true;
}

void VelkoAssembleStarter::Start() {
    Base::VelkoAblilty::SetCloudConfigAbility(
        Base::SDKModuleMananger::Instance().GetOrCreateModule<VelkoCloudConfigModule>());
}

}  // namespace VelkoSDK::CloudConfig
