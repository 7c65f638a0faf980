#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/AnimationCurve.h"
#include "host/skeleton/Skin.h"

namespace Host {

struct BoneData {
    std::string name;
    std::string parent;  ///< An earlier bone, or empty.
    Vector2 position;
    float rotation = 0;    ///< In degrees.
    AnimationCurve swing;  ///< Degrees on top of that, by time. It repeats after its last key.
};
VELKO_RECORD(BoneData, name, parent, position, rotation, swing)

struct SlotData {
    std::string name;
    std::string attachment;  ///< The key of what it holds in the setup pose.
};
VELKO_RECORD(SlotData, name, attachment)

/// The bones, slots and skins that the skeletons of one kind share. A look-up of a name that it lacks is a
/// `KeyNotFoundError` that gives the name, and so is loading one that refers to such a name.
class SkeletonData final : public Asset {
    VELKO_CLASS(SkeletonData);

public:
    void OnEnable() override;

    [[nodiscard]] int32_t FindBone(std::string_view boneName) const;
    [[nodiscard]] int32_t FindSlot(std::string_view slotName) const;
    [[nodiscard]] std::shared_ptr<const Skin> FindSkin(std::string_view skinName) const;

    /// The skin named "default", which has what all others leave out. Empty when none is authored.
    [[nodiscard]] const Skin& DefaultSkin() const { return *FindSkin(DefaultSkinName); }

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::shared_ptr<Material> material;  ///< That of its atlas.

private:
    static constexpr const char* DefaultSkinName = "default";

    template <class T>
    using ByName = Core::OrderedMap<std::string, T>;

    ByName<ByName<ByName<std::shared_ptr<Attachment>>>> m_authoredSkins;  ///< By skin, slot and key.
    std::vector<std::shared_ptr<const Skin>> m_skins;
};

}  // namespace Host
