#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/skeleton/SkeletonAnimation.h"

namespace Framework::Logic::Component {

struct SlotsInfo {
    std::shared_ptr<Host::Sprite> 图片;
    std::string SlotName;
    std::string SkinKey;  ///< The attachment's key in the skin.
};
VELKO_RECORD(SlotsInfo, 图片, SlotName, SkinKey)

/// Dresses the skeleton on its object: its template skin, with other pictures in some of the slots.
class ReplaceSlot final : public Host::Component {
    VELKO_CLASS(ReplaceSlot);

public:
    /// An unknown skin, slot or key is a `KeyNotFoundError` that names it. After any failure nothing has changed.
    void Apply(const std::vector<SlotsInfo>& infos);
    void Apply() { Apply(SlotsInfos); }

    void SetSkinName(std::string skinName) { templateAttachmentsSkin = std::move(skinName); }

    /// Goes back to the template skin, if one is named.
    void ClearSkin();

    std::string templateAttachmentsSkin = "skin_1";
    std::shared_ptr<Host::Material> sourceMaterial;  ///< The skeleton's, from the start on.
    bool repack = true;                              ///< Puts all the pictures into one texture.
    Host::Ref<Host::BoundingBoxFollower> bbFollower;
    std::shared_ptr<Host::Texture> runtimeAtlas;  ///< These two are of the last repacking.
    std::shared_ptr<Host::Material> runtimeMaterial;
    std::vector<SlotsInfo> SlotsInfos;

private:
    void OnStart() override;

    /// Also for a call that comes before the start.
    Host::SkeletonAnimation& Skeleton();
    void Wear(std::shared_ptr<const Host::Skin> skin);

    Host::Ref<Host::SkeletonAnimation> skeletonAnimation;
    Host::Skin customSkin{"custom skin"};
};

}  // namespace Framework::Logic::Component
