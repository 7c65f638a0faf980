/*
 * Builds a skin from the template with replaced pictures, packs it into one atlas if asked, and
 * puts it on the skeleton. Skeleton() finds and keeps the component on first use, and Wear relies
 * on that. Apply works on local copies and changes its members only once the skin is built.
 */
#include "Framework/Runtime/Logic/Component/Body/ReplaceSlot/ReplaceSlot.h"

namespace Framework::Logic::Component {
namespace {

constexpr int32_t LargestAtlas = 1024;
constexpr int32_t AtlasPadding = 2;

}  // namespace

VELKO_DESCRIBE(ReplaceSlot, Host::Component) {
    VELKO_FIELDS(templateAttachmentsSkin, sourceMaterial, repack, bbFollower, SlotsInfos);
}

void ReplaceSlot::OnStart() {
    if (Owner()->GetComponent<Host::SkeletonAnimation>()) Skeleton();
}

Host::SkeletonAnimation& ReplaceSlot::Skeleton() {
    if (!skeletonAnimation) {
        skeletonAnimation = Owner()->GetComponent<Host::SkeletonAnimation>();
        sourceMaterial = skeletonAnimation->Data().material;
    }
    return *skeletonAnimation;
}

void ReplaceSlot::Apply(const std::vector<SlotsInfo>& infos) {
    const Host::SkeletonData& data = Skeleton().Data();
    const auto templateSkin = data.FindSkin(templateAttachmentsSkin);
    // A copy, so that an unknown key below leaves customSkin as it was.
    auto dressed = std::make_shared<Host::Skin>(customSkin);
    dressed->AddSkin(*templateSkin);
    for (const auto& [sprite, slotName, key] : infos) {
        const int32_t slot = data.FindSlot(slotName);
        // Taken from the template and not from the dressed skin, so a repeated Apply starts from
        // the original attachment and not from an earlier replacement.
        const auto original = templateSkin->GetAttachment(slot, key);
        if (!original) {
            throw Core::KeyNotFoundError(
                Core::Format(R"(The skin "{0}" has no "{1}" in the slot "{2}".)", templateSkin->name, key, slotName));
        }
        dressed->SetAttachment(slot, key, original->RemappedTo(sprite));
    }

    if (repack) {
        Host::Skin whole("repacked skin");
        // The default skin is packed too, so that its attachments share the atlas.
        whole.AddSkin(data.DefaultSkin());
        whole.AddSkin(*dressed);
        const auto repacked = whole.Repack(sourceMaterial, LargestAtlas, AtlasPadding);
        runtimeMaterial = repacked.material;
        runtimeAtlas = repacked.atlas;
        Wear(repacked.skin);
    } else {
        Wear(dressed);
    }
    // Keeps the skin from before packing, so the next Apply does not build on an atlas.
    customSkin = *dressed;
    if (repack && bbFollower) bbFollower->Initialize();
}

void ReplaceSlot::ClearSkin() {
    if (templateAttachmentsSkin.empty()) return;
    Wear(Skeleton().Data().FindSkin(templateAttachmentsSkin));
    customSkin.Clear();
}

// Needs skeletonAnimation to be set, so callers go through Skeleton() first.
void ReplaceSlot::Wear(std::shared_ptr<const Host::Skin> skin) {
    skeletonAnimation->SetSkin(std::move(skin));
    // The slots still show the old attachments until they are reset; the update by zero then
    // applies the pose without moving time on.
    skeletonAnimation->SetSlotsToSetupPose();
    skeletonAnimation->Update(0);
}

}  // namespace Framework::Logic::Component
