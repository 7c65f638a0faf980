/*
 * Writes test content as the app's package and has delivery initialise over it; the settings of
 * the keys come first, since Package publishes with those same keys.
 */
#include "support/TestContent.h"

#include "host/system/Settings.h"

TestContent::TestContent(Files files) {
    for (const auto& [name, value] : keys.PlayerSettings()) Host::Settings::Set(name, value);
    if (!Framework::GameApp::Resources) Host::CreatePersistent(Framework::GameApp::Resources);
    if (files.size() > 0) Add(files);
}

void TestContent::Add(Files files) {
    for (const auto& [key, bytes] : files) content.Set(key, Core::ToBytes(bytes));
    Package();
}

void TestContent::Package() {
    Pack::Publisher(keys).WriteContent(content, Host::AssetDelivery::BuildPath());
    Host::AssetDelivery::InitializeAsync(true);
}
