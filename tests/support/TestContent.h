#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/GameApp.h"
#include "pack/Publisher.h"

/// Real content for a `HostTest`: packed, signed and packaged with the app, to be loaded through `GameApp::Resources`.
///
///     TestContent content{{"UI/Shop.template.json", R"({"name": "Shop"})"}};   // a member of the fixture
///
/// Making one sets the keys of a new deployment, and publishes a `ResourcesManager` that survives scene changes.
/// A load ends in the frame after it was asked for; one of several assets, or of many megabytes, takes a few more.
class TestContent {
public:
    using Files = std::initializer_list<std::pair<std::string, std::string_view>>;

    TestContent(Files files = {});

    /// Adds or replaces files, for the loads that are asked for from now on.
    void Add(Files files);
    void Add(const std::string& key, std::string_view bytes) { Add({{key, bytes}}); }

    /// Packages `content` as it is now.
    void Package();

    /// 0 when loads and releases balance.
    [[nodiscard]] static int32_t LiveLoads() { return Host::AssetDelivery::LiveLoads(); }

    const Pack::Keys keys = Pack::Keys::Make();
    Pack::Content content;
};
