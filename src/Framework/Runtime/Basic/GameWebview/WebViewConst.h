#pragma once

#include <string>

#include "host/system/Settings.h"

/// The pages that the game opens. Their sites, without a final "/", are the settings "web.loginUrl", "web.policyUrl"
/// and "web.feedbackUrl"; a missing one is a `Host::SettingError`.
namespace Framework::VelkoWebview::WebViewConst {

[[nodiscard]] inline std::string H5_CHOOSE() { return Host::Settings::Get("web.loginUrl") + "/login/index.html"; }
[[nodiscard]] inline std::string H5_PHONE() { return H5_CHOOSE() + "?page=phone"; }
[[nodiscard]] inline std::string AgePolicy_CN() { return H5_CHOOSE() + "?page=suitable"; }
[[nodiscard]] inline std::string OfficePolicy_CN() { return H5_CHOOSE() + "?page=agreement&isSure=1"; }
[[nodiscard]] inline std::string PrivacyPolicy_CN() {
    return Host::Settings::Get("web.policyUrl") + "/agreement/index.html";
}
[[nodiscard]] inline std::string feed_back() { return Host::Settings::Get("web.feedbackUrl") + "/"; }

}  // namespace Framework::VelkoWebview::WebViewConst
