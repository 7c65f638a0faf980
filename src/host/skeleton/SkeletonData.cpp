/*
 * Looks bones, slots and skins up by name and, on loading, builds the skins from their authored
 * form. `OnEnable` checks the parents first, then turns slot names into the numbers by which
 * `Skin` keeps attachments. The slots must therefore keep their order afterwards.
 */
#include "host/skeleton/SkeletonData.h"

#include <algorithm>

namespace Host {
namespace {

template <class Items, class NameOf>
int32_t IndexOf(const Items& items, std::string_view kind, std::string_view name, NameOf nameOf) {
    const auto found = std::ranges::find(items, name, nameOf);
    if (found == items.end())
        throw Core::KeyNotFoundError(Core::Format("The skeleton has no {0} \"{1}\".", kind, name));
    return static_cast<int32_t>(found - items.begin());
}

}  // namespace

VELKO_DESCRIBE(SkeletonData, Asset) {
    VELKO_FIELDS(bones, slots, material);
    type.Field("skins", &SkeletonData::m_authoredSkins);
}

void SkeletonData::OnEnable() {
    for (size_t index = 0; index < bones.size(); ++index) {
        if (bones[index].parent.empty()) continue;
        // Called for its throw alone. Bone 2 has its parent sought among 0 and 1, so neither
        // itself nor a later bone passes.
        IndexOf(std::span(bones).first(index), "earlier bone", bones[index].parent, &BoneData::name);
    }
    // Leaves an authored default alone, and otherwise gives `DefaultSkin` an empty one to find.
    m_authoredSkins.TryAdd(DefaultSkinName, {});
    // Enabling again must not add each skin twice.
    m_skins.clear();
    for (const auto& [skinName, bySlot] : m_authoredSkins) {
        const auto skin = std::make_shared<Skin>(skinName);
        for (const auto& [slotName, byKey] : bySlot) {
            for (const auto& [key, attachment] : byKey) skin->SetAttachment(FindSlot(slotName), key, attachment);
        }
        m_skins.push_back(skin);
    }
}

int32_t SkeletonData::FindBone(std::string_view boneName) const {
    return IndexOf(bones, "bone", boneName, &BoneData::name);
}

int32_t SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexOf(slots, "slot", slotName, &SlotData::name);
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    return m_skins[static_cast<size_t>(IndexOf(m_skins, "skin", skinName, &Skin::name))];
}

}  // namespace Host
