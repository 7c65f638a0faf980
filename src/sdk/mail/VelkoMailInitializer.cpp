/*
 * Feeds the mail client's setting from SDK events: the start event initialises it from the stored
 * configuration, and the others write straight into the shared setting object without another
 * Init.
 */
#include "sdk/mail/VelkoMailInitializer.h"

#include "sdk/mail/MailManager.h"
#include "sdk/tool/Event/VelkoSDKEventKey.h"
#include "sdk/tool/VelkoSDKManager.h"

namespace Velko::Mail {

namespace Key = CustomEvent::VelkoSDKEventKey;

VELKO_DESCRIBE(VelkoMailInitializer, VelkoSDKInitializer) {}

std::vector<std::string> VelkoMailInitializer::eventList() const {
    return {Key::velkoSDK_SetAppLanguage, Key::velkoSDK_SetNetVersion, Key::velkoSDK_SetUserId};
}

void VelkoMailInitializer::ReceiveEventMessage(const std::string& key, const Core::Value& data) {
    if (key == Key::VelkoInitializerStartInit) {
        const std::string json = VelkoSDKManager::GetConfig("VelkoMailConfig").value_or("");
        // Text that does not parse gives a default config, so Init still runs.
        const VelkoMailConfig config = DataConvert::FromJson<VelkoMailConfig>(json).value_or(VelkoMailConfig());
        // User id and language stay none here and come from the events handled below.
        return MailManager::Init(
            {.serverUrl = config.url, .netVersion = config.netVersion, .storeChannel = config.storeChannel});
    }
    const auto* text = data.TryAs<std::string>();
    if (!text) return;
    // An empty user id is ignored and the earlier one stays, while an empty language or version is
    // stored.
    if (key == Key::velkoSDK_SetUserId && !text->empty()) MailManager::Setting()->userId = *text;
    if (key == Key::velkoSDK_SetAppLanguage) MailManager::Setting()->appLanguage = *text;
    if (key == Key::velkoSDK_SetNetVersion) MailManager::Setting()->netVersion = *text;
}

}  // namespace Velko::Mail
