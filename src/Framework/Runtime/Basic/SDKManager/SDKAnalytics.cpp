#include "Framework/Runtime/Basic/SDKManager/SDKAnalytics.h"

#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "Log/Runtime/VLog.h"
#include "host/assets/Resources.h"
#include "host/scene/Template.h"

namespace Framework {
namespace {

Host::IAnalytics& Service() { return Host::Analytics::Service(); }

}  // namespace

Core::Value::Map DynamicSuperPropertiesGetter::GetDynamicSuperProperties() const {
    const auto getter = Getter;
    return getter ? getter->GetDynamicSuperProperties() : Core::Value::Map();
}

void SDKAnalytics::InitAnalytics() {
    if (!m_manager) return;
    const std::string name = "TGA/TGA_Android_CN";
    const auto object = Host::Resources::Load<Host::Template>(name + ".template.json");
    if (!object) throw Core::ArgumentError(Core::Format("The template \"{0}\" is not packaged with the app.", name));
    Host::Instantiate(*object)->name = Host::Analytics::ObjectName;

    using Sdk = Host::IAnalytics;
    Service().SetDistinctId(Logic::Platform::PlatformHelper::GetUUID());
    IsAnalyticsInitSuccess = true;
    Service().EnableAutoTrack(Sdk::AppStart | Sdk::AppEnd | Sdk::AppCrash | Sdk::AppInstall);
    Service().SetSuperProperties({{"is_release", m_manager->IsRelease ? "1" : "0"}});
    Service().SetDynamicSuperProperties(
        Core::Bind(DynamicSuperPropertiesGetter, &Framework::DynamicSuperPropertiesGetter::GetDynamicSuperProperties));
}

void SDKAnalytics::Track(const std::string& eventName, const Properties& properties) const {
    if (eventName.empty()) return VLog::LogError("<color=red>[Analyze]</color> eventName is null");
    if (IsAnalyticsInitSuccess) Service().Track(eventName, properties);
}

void SDKAnalytics::TrackFirstActive(const std::string& accountKey, const Properties& properties) const {
    Service().TrackFirst("first_active", accountKey, properties);
}

void SDKAnalytics::SetSuperProperties(const Properties& properties) const {
    if (IsAnalyticsInitSuccess) Service().SetSuperProperties(properties);
}

void SDKAnalytics::ClearSuperProperties() const {
    if (IsAnalyticsInitSuccess) Service().ClearSuperProperties();
}

void SDKAnalytics::UnsetSuperProperty(const std::string& name) const {
    if (IsAnalyticsInitSuccess) Service().UnsetSuperProperty(name);
}

void SDKAnalytics::TimeEvent(const std::string& eventName) const {
    if (IsAnalyticsInitSuccess) Service().TimeEvent(eventName);
}

void SDKAnalytics::UserSet(const std::optional<Properties>& properties) const {
    if (IsAnalyticsInitSuccess && properties) Service().UserSet(*properties);
}

void SDKAnalytics::UserSetOnce(const std::optional<Properties>& properties) const {
    if (IsAnalyticsInitSuccess && properties) Service().UserSetOnce(*properties);
}

void SDKAnalytics::UserAdd(const Properties& properties) const {
    if (IsAnalyticsInitSuccess) Service().UserAdd(properties);
}

void SDKAnalytics::UserDelete() const {
    if (IsAnalyticsInitSuccess) Service().UserDelete();
}

void SDKAnalytics::Login(const std::string& id) {
    if (!id.empty() && std::exchange(m_loginId, id) != id) Service().Login(id);
}

void SDKAnalytics::Logout() {
    if (!std::exchange(m_loginId, {}).empty()) Service().Logout();
}

}  // namespace Framework
