#pragma once

#include <cstdint>
#include <string>

#include "core/Enum.h"

// For a game's own tools. The library reads none of this.
namespace VelkoSDK::GameAssets::Runtime {

namespace GameResourceConst {
inline constexpr const char* ASSET_BUNDLE_PATH = "VelkoSDKBundle";
inline constexpr const char* AssetBundleManifestName = "VelkoSDKBundleManifest.json";
inline constexpr const char* AssetBundleName = "VelkoSDKBundleManifest.json";
}  // namespace GameResourceConst

enum class UIType : int32_t { Overlay, Camera, World };
VELKO_ENUM(UIType, Overlay, Camera, World)

struct UIResourceAttribute {
    std::string PrefabName;
    UIType EntityType = UIType::Overlay;
    bool CloseOther = false;
    bool Model = false;
    uint32_t Id = 0;
};

}  // namespace VelkoSDK::GameAssets::Runtime
