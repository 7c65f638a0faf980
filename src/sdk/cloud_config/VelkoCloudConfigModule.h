#pragma once

#include <memory>
#include <optional>

#include "sdk/base/AbilityInterface/RuntimeAbilities.h"
#include "sdk/base/Data/ClientData.h"
#include "sdk/base/Module/IModule.h"
#include "sdk/base/Net/HttpService.h"

namespace VelkoSDK::CloudConfig {

/// Fetches the remote configuration, and serves reads of it. Made through `SDKModuleMananger`. Main thread only.
class VelkoCloudConfigModule : public Velko::Base::IModule,
                               public Velko::Base::ICloudConfigAbility,
                               public std::enable_shared_from_this<VelkoCloudConfigModule> {
    VELKO_CLASS(VelkoCloudConfigModule);

public:
    /// Takes the server's address, and installs this as the cloud-configuration ability. Anything but a text is an
    /// `ArgumentError`.
    void Create(const Core::Value& moduleParameter) override;
    void Destroy() override {}

    /// A success replaces the data as a whole, and a failure keeps it. While one request is in flight another answers
    /// false at once.
    Core::Task<bool> RequestCloudConfig() override;

    /// Never null.
    std::shared_ptr<Velko::Base::VelkoCloudConfigData> CloudConfigData() override { return mCloudData; }

    /// Whether the last request succeeded.
    bool IsReady() override { return _isReady; }

protected:
    bool Read(std::string_view key, Core::Slot to) override { return mCloudData->Read(key, to); }

private:
    void Adopt(const std::string& json);

    std::optional<Velko::Base::HttpService> Http;
    bool mIsRequesting = false;
    std::shared_ptr<Velko::Base::VelkoCloudConfigData> mCloudData =
        std::make_shared<Velko::Base::VelkoCloudConfigData>();
    bool _isReady = false;
    std::optional<ClientData> _clientJsonInfo;  ///< Built for the first request.
};

/// Installs the module as the ability again. The module must have been created with its address.
class VelkoAssembleStarter : public Velko::Base::IVelkoAssembleStarter {
    VELKO_CLASS(VelkoAssembleStarter);

public:
    void Start() override;
};

}  // namespace VelkoSDK::CloudConfig
