#pragma once

#include <exception>
#include <string>

#include "core/Console.h"
#include "core/reflection/Value.h"

// The SDKs that this build of the app goes without. Game code calls them all the same, and nothing happens.
namespace Framework {

/// Crash reporting. The logger's hooks lead here.
struct SDKFirebase {
    void InitFireBaseSDK() {}
    void ReportLog(const std::string& /*text*/) {}
    void ReportException(const std::exception& /*failure*/) {}
    void SetUserId(const std::string& /*id*/) {}
    void SetCrashUserID(const std::string& /*id*/) {}
    void SetCustomKey(const std::string& /*key*/, const std::string& /*value*/) {}
    void SendEvent(const std::string& /*name*/, const Core::Value::Map& /*properties*/) {}
    void OnHandheld(const std::string& /*condition*/, const std::string& /*stackTrace*/, Core::LogKind /*type*/) {}

    bool IsInitSuccess = false;
};

/// Attribution.
struct SDKAppsFlyer {
    [[nodiscard]] std::string GetAppsFlyerId() const { return {}; }
    void SetCustomerUserId(const std::string& /*id*/) {}
    void setConsentData(bool /*hasConsent*/) {}
    void SendEvent(const std::string& /*name*/, const Core::Value::Map& /*properties*/) {}
    void Track_Purchase(const std::string& /*currency*/, const std::string& /*revenue*/,
                        const std::string& /*contentId*/) {}
};

/// The social SDK.
struct SDKFaceBook {
    void OnInitFaceBook() {}
    void OnInitComplete() {}
    void OnAppShown(bool /*isShown*/) {}

    bool IsInitSuccess = false;
};

}  // namespace Framework
