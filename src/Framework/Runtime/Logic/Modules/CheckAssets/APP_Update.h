#pragma once

#include <string>

#include "Framework/Runtime/Basic/Base/Singleton.h"
#include "core/Delegate.h"
#include "core/async/Task.h"

namespace Framework {

/// Asks the update server for the newest version of the app. An empty callback is skipped. Main thread only.
class APP_Update : public Singleton<APP_Update> {
public:
    using Success = Core::Delegate<void(const std::string& version)>;
    using Fail = Core::Delegate<void(const std::string& sendCode, const std::string& serverCode)>;

    void CheckUpdate(std::string url, std::string currentVersion, Success success, Fail fail);

    /// With "IsBuildIn" the answer is the current version, at once. The codes are "-409" for no address, and "-410" for
    /// a request that has failed.
    void Check();
    void OnCheckVersion(const std::string& version) const;

    /// Calls off a request under way, and forgets the callbacks.
    void Stop();

private:
    Core::Task<> Request();
    void OnFailed(const std::string& code) const;

    std::string m_url;
    std::string m_currentVersion;
    Success m_success;
    Fail m_fail;
    Core::Scope m_requesting;
};

}  // namespace Framework

extern template class Core::Singleton<Framework::APP_Update>;
