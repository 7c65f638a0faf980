#pragma once

#include <string>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/delivery/AssetBundle.h"
#include "host/graphics/Texture.h"
#include "host/net/HttpMessage.h"
#include "host/scene/Component.h"

namespace Framework::Http {

/// Plain requests: no headers, time-outs or retries beyond the host's. Main thread only.
///
/// Each operation starts its `On` routine on this component; a caller may also run that routine itself. A routine calls
/// back once, in a later frame, unless it is stopped first, which aborts the request. An empty callback is skipped.
class HttpManager : public Host::Component {
    VELKO_CLASS(HttpManager);

public:
    /// Gets every outcome. The response is gone when it returns.
    using ResponseCallback = Core::Delegate<void(const Host::HttpResponse& response)>;
    using SuccessCallback = Core::Delegate<void(bool succeeded)>;
    using TextureCallback = Core::Delegate<void(const std::shared_ptr<Host::Texture>& texture)>;
    using ClipCallback = Core::Delegate<void(const std::shared_ptr<Host::AudioClip>& clip)>;
    using BundleCallback = Core::Delegate<void(const std::shared_ptr<Host::AssetBundle>& bundle)>;

    void Get(std::string url, ResponseCallback actionResult);
    Host::Routine OnGet(std::string url, ResponseCallback actionResult);

    /// The file is replaced on success only.
    void DownloadFile(std::string url, Core::Path downloadFilePathAndName, ResponseCallback actionResult);
    Host::Routine OnDownloadFile(std::string url, Core::Path downloadFilePathAndName, ResponseCallback actionResult);

    /// Gives null for a failure, and for a body that is no PNG or JPEG picture of a size that a texture can have.
    void GetTexture(std::string url, TextureCallback actionResult);
    Host::Routine OnGetTexture(std::string url, TextureCallback actionResult);

    /// Gives null for a failure, and for a body that is no sound. The body itself tells its kind.
    void GetAudioClip(std::string url, ClipCallback actionResult, Host::AudioType audioType = Host::AudioType::Wav);
    Host::Routine OnGetAudioClip(std::string url, ClipCallback actionResult,
                                 Host::AudioType audioType = Host::AudioType::Wav);

    /// Gives null for a failure, and for a body that is no bundle. No catalog vouches for what comes this way.
    void GetAssetBundle(std::string url, BundleCallback actionResult);
    Host::Routine OnGetAssetBundle(std::string url, BundleCallback actionResult);

    void Post(std::string serverURL, std::vector<Host::HttpFormSection> lstformData, ResponseCallback actionResult);
    Host::Routine OnPost(std::string serverURL, std::vector<Host::HttpFormSection> lstformData,
                         ResponseCallback actionResult);

    /// An empty content type is sent as "application/octet-stream".
    void UploadByPut(std::string url, Core::Bytes contentBytes, SuccessCallback actionResult);
    Host::Routine OnUploadByPut(std::string url, Core::Bytes contentBytes, SuccessCallback actionResult,
                                std::string contentType = {});

private:
    Host::Routine Send(Host::HttpRequest request, ResponseCallback actionResult);
};

}  // namespace Framework::Http
